'use strict';
// The order-assistant event servers, one per language index. A client logs
// in with "login" and the JSON text {"kvnumber": ..., "type": 1}; the server
// answers "login" with the announcement of the next economic event. Tests
// send further "login" and "EcoSignal" messages through the control path and
// stop and start single servers (same port) to see clients come back.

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

const EVENTS = ['login', 'EcoSignal'];

class AssistantServers {
  constructor(store, count = 13) {
    this.store = store;
    this.count = count;
    // Per language index: { port, server, io } (server and io null while stopped).
    this.servers = [];
    this.event = { country: '美国', index_name: '季调后非农就业人口(万人)' };
  }

  get ports() {
    return this.servers.map((s) => s.port);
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
      this.servers.push({ port: ports[i], server: null, io: null, connections: null });
      await this.startOne(i);
    }
    return this.ports;
  }

  async startOne(index) {
    const entry = this.servers[index];
    if (entry.server) return entry.port;
    const server = http.createServer((req, res) => { res.writeHead(404); res.end(); });
    // Every raw connection, upgraded ones and half-done upgrades included, so that a stop can
    // drop them all: server.close() waits for each one.
    const connections = new Set();
    server.on('connection', (c) => {
      connections.add(c);
      c.on('close', () => connections.delete(c));
    });
    const io = socketio(server, { serveClient: false });
    io.on('connection', (socket) => {
      socket.on('login', (data) => {
        this.store.addRequest({ server: 'assistant', index, method: 'login', body: String(data) });
        socket.emit('login', JSON.stringify(this.announcement()));
      });
    });
    entry.port = await listen(server, entry.port);
    entry.server = server;
    entry.io = io;
    entry.connections = connections;
    return entry.port;
  }

  async stopOne(index) {
    const entry = this.servers[index];
    if (!entry.server) return;
    const server = entry.server;
    entry.server = null;
    // Drop the transports as a server that went away would; a socket.io
    // "disconnect" would tell the clients not to come back.
    entry.io.engine.close();
    for (const c of entry.connections) c.destroy();
    entry.io = null;
    await close(server);
  }

  async stop() {
    for (let i = 0; i < this.servers.length; i++) await this.stopOne(i);
  }

  status() {
    const logins = this.store.requests.filter((r) => r.server === 'assistant' && r.method === 'login');
    return {
      servers: this.servers.map((s, index) => ({
        index,
        port: s.port,
        running: s.server !== null,
        clients: s.io ? Object.keys(s.io.sockets.connected).length : 0,
        logins: logins.filter((r) => r.index === index).map((r) => r.body),
      })),
    };
  }

  // Objects go out as their JSON text, texts exactly as given.
  emit(index, event, data) {
    const entry = this.servers[index];
    const text = typeof data === 'string' ? data : JSON.stringify(data);
    if (entry.io) entry.io.emit(event, text);
    return { sent: text, clients: entry.io ? Object.keys(entry.io.sockets.connected).length : 0 };
  }

  // The control paths under "/_standin/assistant"; a reply { status, json }.
  async control(method, path, body) {
    const index = Number(body.index);
    const validIndex = Number.isInteger(index) && index >= 0 && index < this.servers.length;
    const route = method + ' ' + path;
    if (route === 'GET /assistant') return { status: 200, json: this.status() };
    if (!validIndex) return { status: 400, json: { error: '"index" 0..' + (this.servers.length - 1) + ' missing' } };
    switch (route) {
      case 'POST /assistant/emit':
        if (!EVENTS.includes(body.event)) return { status: 400, json: { error: '"event" is "login" or "EcoSignal"' } };
        if (body.data === undefined) return { status: 400, json: { error: '"data" missing' } };
        return { status: 200, json: this.emit(index, body.event, body.data) };
      case 'POST /assistant/stop':
        await this.stopOne(index);
        return { status: 200, json: { index, running: false } };
      case 'POST /assistant/start':
        return { status: 200, json: { index, running: true, port: await this.startOne(index) } };
      default:
        return { status: 404, json: { error: 'unknown control path ' + route } };
    }
  }
}

module.exports = { AssistantServers };
