'use strict';
// The order-assistant event servers, one per language index. A client logs
// in with "login" and the JSON text {"kvnumber": ..., "type": 1}; the server
// answers "login" with the announcement of the next economic event.

const http = require('http');
const socketio = require('socket.io');
const { listen, close } = require('./http');

function localStamp(d) {
  const p = (n) => String(n).padStart(2, '0');
  return {
    date: d.getFullYear() + '-' + p(d.getMonth() + 1) + '-' + p(d.getDate()),
    time: p(d.getHours()) + ':' + p(d.getMinutes()),
  };
}

class AssistantServers {
  constructor(store, count = 13) {
    this.store = store;
    this.count = count;
    this.servers = [];
    this.ports = [];
    this.event = { country: '美国', index_name: '季调后非农就业人口(万人)' };
  }

  // The announcement names an event half an hour from now, in the server's
  // local time, as the clients expect.
  announcement() {
    const now = new Date();
    const release = localStamp(new Date(now.getTime() + 30 * 60000));
    const stamp = localStamp(now);
    return {
      type: 0,
      nowtime: stamp.date + ' ' + stamp.time,
      dbres: [{ t_date: release.date, t_time: release.time, country: this.event.country, index_name: this.event.index_name }],
    };
  }

  async start(ports) {
    for (let i = 0; i < this.count; i++) {
      const server = http.createServer((req, res) => { res.writeHead(404); res.end(); });
      const io = socketio(server, { serveClient: false });
      io.on('connection', (socket) => {
        socket.on('login', (data) => {
          this.store.addRequest({ server: 'assistant', index: i, method: 'login', body: String(data) });
          socket.emit('login', JSON.stringify(this.announcement()));
        });
      });
      this.ports.push(await listen(server, ports[i]));
      this.servers.push({ server, io });
    }
    return this.ports;
  }

  async stop() {
    for (const { server, io } of this.servers) {
      io.engine.close();
      await close(server);
    }
  }
}

module.exports = { AssistantServers };
