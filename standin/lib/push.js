'use strict';
// The news push server: socket.io 1.7.4 (it speaks the protocol of the 1.3.7
// browser client), one event "pushToWebClient" with one text argument, the
// framed item. It can be stopped and started again on the same port, so that
// tests see clients reconnect.

const http = require('http');
const socketio = require('socket.io');
const { listen, close } = require('./http');
const { frameItem, unframeItem, serviceTime } = require('./items');
const clock = require('./clock');

// A flood sends a batch while the slowest client has less than this waiting.
const FLOOD_WAITING_BYTES = 4 * 1024 * 1024;
const FLOOD_WAITING_PACKETS = 64;
const FLOOD_BATCH = 8;

class PushServer {
  constructor(store, factory) {
    this.store = store;
    this.factory = factory;
    this.port = 0;
    this.server = null;
    this.io = null;
    this.burstState = null;
    this.demoTimer = null;
  }

  get running() {
    return this.server !== null;
  }

  get clientCount() {
    return this.io ? Object.keys(this.io.sockets.connected).length : 0;
  }

  async start(port = this.port) {
    if (this.server) return this.port;
    const server = http.createServer((req, res) => {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('push server\n');
    });
    this.io = socketio(server, { serveClient: false });
    this.port = await listen(server, port);
    this.server = server;
    return this.port;
  }

  async stop() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    // Drop the transports as a server that went away would; a socket.io
    // "disconnect" would tell the clients not to come back.
    this.io.engine.close();
    if (server.closeAllConnections) server.closeAllConnections();
    this.io = null;
    await close(server);
  }

  // An object is framed; a text is sent exactly as given (tests use that for
  // items with line breaks or broken framing). Returns the text sent.
  push(itemOrText) {
    let text;
    let item = null;
    if (typeof itemOrText === 'string') {
      text = itemOrText;
      try { item = unframeItem(text); } catch (e) { item = null; }
    } else {
      item = itemOrText;
      text = frameItem(item);
    }
    if (item !== null && typeof item !== 'object') item = null;
    this.store.addPushed(item, text);
    if (this.io) this.io.emit('pushToWebClient', text);
    return text;
  }

  // emit_ms in whole milliseconds as the pages' own clock counts; emit_precise_ms with the
  // fraction, for the benchmark's hop table.
  pushGenerated(item) {
    item.emit_ms = Date.now();
    item.emit_precise_ms = clock.preciseNow();
    return this.push(item);
  }

  // N numbered items, all at once (rate 0) or spread evenly at `rate` items
  // per second.
  burst({ count, rate = 0, template = {} }) {
    if (this.burstState && this.burstState.running) throw new Error('a burst is already running');
    const state = { running: true, count, rate, sent: 0, firstSeq: this.factory.nextSeq };
    clock.anchor();
    this.burstState = state;
    const emitOne = () => {
      this.pushGenerated(this.factory.burstItem(template));
      state.sent++;
    };
    if (!rate) {
      while (state.sent < count) emitOne();
      state.running = false;
      return state;
    }
    const start = Date.now();
    const tick = () => {
      const due = Math.min(count, Math.floor(((Date.now() - start) * rate) / 1000) + 1);
      while (state.sent < due) emitOne();
      if (state.sent >= count) {
        state.running = false;
        return;
      }
      const next = start + (state.sent * 1000) / rate;
      state.timer = setTimeout(tick, Math.max(0, next - Date.now()));
    };
    tick();
    return state;
  }

  // Bytes and packets waiting to go out to the slowest client: what the connections have not
  // taken yet.
  clientBacklog() {
    let bytes = 0;
    let packets = 0;
    const sockets = this.io ? this.io.sockets.connected : {};
    for (const id of Object.keys(sockets)) {
      const conn = sockets[id].conn;
      const transport = conn && conn.transport;
      const ws = transport && transport.socket;
      bytes = Math.max(bytes, (ws && ws.bufferedAmount) || 0);
      packets = Math.max(packets, (conn && conn.writeBuffer ? conn.writeBuffer.length : 0) +
        (transport && transport.writable === false ? 1 : 0));
    }
    return { bytes, packets };
  }

  // Numbered items for durationMs, as fast as the clients' connections take them: a batch each
  // turn of the event loop while the slowest client has little waiting, so the rate is the
  // highest a client can be sent and the stand-in's own memory stays small.
  flood({ durationMs, count = 1000000, template = {} }) {
    if (this.burstState && this.burstState.running) throw new Error('a burst is already running');
    const state = { running: true, count, rate: 0, sent: 0, firstSeq: this.factory.nextSeq, durationMs };
    clock.anchor();
    this.burstState = state;
    const start = Date.now();
    const tick = () => {
      if (!state.running) return;
      if (Date.now() - start >= durationMs || state.sent >= count) {
        state.running = false;
        state.elapsedMs = Date.now() - start;
        return;
      }
      const backlog = this.clientBacklog();
      if (backlog.bytes < FLOOD_WAITING_BYTES && backlog.packets < FLOOD_WAITING_PACKETS) {
        for (let i = 0; i < FLOOD_BATCH && state.sent < count; i++) {
          this.pushGenerated(this.factory.burstItem(template));
          state.sent++;
        }
        state.timer = setImmediate(tick);
      } else {
        state.timer = setTimeout(tick, 1);
      }
    };
    tick();
    return state;
  }

  cancelBurst() {
    if (this.burstState && this.burstState.running) {
      clearTimeout(this.burstState.timer);
      clearImmediate(this.burstState.timer);
      this.burstState.running = false;
    }
  }

  burstStatus() {
    const s = this.burstState;
    if (!s) return { running: false, count: 0, rate: 0, sent: 0, first_seq: this.factory.nextSeq };
    const status = { running: s.running, count: s.count, rate: s.rate, sent: s.sent, first_seq: s.firstSeq };
    if (s.durationMs !== undefined) {
      status.duration_ms = s.durationMs;
      if (s.elapsedMs !== undefined) status.elapsed_ms = s.elapsedMs;
    }
    return status;
  }

  // The demo feed: a realistic item every few seconds, after a short backlog
  // so that the live page is not empty when it first loads.
  startDemo() {
    if (this.demoTimer) return;
    const now = Date.now();
    for (let i = 12; i > 0; i--) {
      const item = this.factory.demoItem();
      item.time = serviceTime(now - i * 45000);
      this.store.addPushed(item, frameItem(item));
    }
    const next = () => {
      this.demoTimer = setTimeout(() => {
        this.pushGenerated(this.factory.demoItem());
        next();
      }, 2500 + Math.floor(Math.random() * 2500));
    };
    next();
  }

  stopDemo() {
    clearTimeout(this.demoTimer);
    this.demoTimer = null;
  }
}

module.exports = { PushServer };
