'use strict';
// The update server: the update description "/soft/cn/update-win.xml", the
// installer "/setup.exe" and its detached signature "/setup.exe.sig" (the raw
// 64-byte Ed25519 signature of signedMessage(version, installer): the version
// the description names bound to the installer's SHA-256 digest). A test
// switches it to one mode at a time, each playing one good or bad answer.

const http = require('http');
const crypto = require('crypto');
const { listen, close, send, requestUrl } = require('./http');

const XML_PATH = '/soft/cn/update-win.xml';

const VERSIONS = {
  newer: '9.8.000001',
  equal: '9.8.000000',
  older: '9.7.000000',
  'short-version': '9.9',
  'two-part-version': '9.8',
  'no-version': null, // the description has no Version element
};

// An oversize description: well-formed, past the 1 MiB a client takes.
const OVERSIZE_BYTES = 1024 * 1024 + 4096;
// Installer bytes beyond its declared size in "installer-oversize".
const OVERSIZE_EXTRA = 1024;
// The size "huge-size" declares: far over any sane installer.
const HUGE_SIZE = 2000000000;
// Bytes a second of "installer-slow" unless a test sets another rate.
const SLOW_RATE = 80 * 1024;

// mode -> what each file answers
const MODES = {
  newer: {},
  equal: {},
  older: {},
  'short-version': {},
  'two-part-version': {},
  'no-version': {},
  'no-xml': { description: 'empty' },
  'not-xml': { description: 'not-xml' },
  // Well-formed, with a Size, but no push ports.
  'no-ports': { description: 'no-ports' },
  'http-error': { description: 'error' },
  hang: { description: 'hang' },
  // One byte a second: never quiet long enough to look stalled.
  drip: { description: 'drip' },
  // Sent without a length, so only counting what arrives finds it too big.
  oversize: { description: 'oversize' },
  // Every request: the connection is closed without an answer (a server that is down).
  'no-reply': { description: 'no-reply', installer: 'no-reply', signature: 'no-reply' },
  redirect: { description: 'redirect' },
  'wrong-size': { size: 'wrong' },
  'bad-signature': { signature: 'bad' },
  'no-signature': { signature: 'missing' },
  'installer-http-error': { installer: 'error' },
  'installer-hang': { installer: 'hang' },
  'installer-drip': { installer: 'drip' },
  // More bytes than the description's Size, announced in Content-Length.
  'installer-oversize': { installer: 'oversize' },
  // A newer version whose description declares 2 000 000 000 bytes.
  'huge-size': { size: 'huge' },
  // A newer version whose description declares no size; the installer is sent
  // without a length.
  'no-size': { size: 'none', installer: 'unsized' },
  // A newer version whose installer arrives at a set rate (80 KiB/s unless set).
  'installer-slow': { installer: 'slow' },
};

// What the publisher signs for one installer: the version text bound to the
// installer's SHA-256 digest (the client's README, "Installer signature").
function signedMessage(version, installer) {
  const digest = crypto.createHash('sha256').update(installer).digest('hex');
  return Buffer.from('ULQ installer\n' + String(version).trim() + '\n' + digest + '\n', 'utf8');
}

const DEFAULT_INSTALLER = Buffer.from('#!/bin/sh\n# stand-in installer: installs nothing\nexit 0\n');

class UpdateServer {
  constructor(store, pushPort) {
    this.store = store;
    this.pushPort = pushPort; // () => current push port
    this.port = 0;
    this.hung = new Set();
    this.drips = new Set();
    // The stand-in's own key signs the default installer; tests hand in
    // their installer together with a signature made with the test key.
    const { publicKey, privateKey } = crypto.generateKeyPairSync('ed25519');
    this.publicKey = publicKey;
    this.privateKey = privateKey;
    this.reset();
    this.server = http.createServer((req, res) => this.handle(req, res));
  }

  async start(port) {
    this.port = await listen(this.server, port);
    return this.port;
  }

  async stop() {
    for (const res of this.hung) res.destroy();
    this.hung.clear();
    for (const timer of this.drips) clearInterval(timer);
    this.drips.clear();
    this.server.closeAllConnections && this.server.closeAllConnections();
    await close(this.server);
  }

  // Equal version: a client finds nothing to install unless a test asks.
  reset() {
    this.mode = 'equal';
    this.rate = SLOW_RATE;
    this.setInstaller(DEFAULT_INSTALLER);
  }

  setRate(bytesPerSecond) {
    const rate = Number(bytesPerSecond);
    if (!Number.isFinite(rate) || rate <= 0) throw new Error('rate must be a positive number of bytes a second');
    this.rate = rate;
  }

  setMode(mode) {
    if (!Object.prototype.hasOwnProperty.call(MODES, mode)) {
      throw new Error('unknown update mode "' + mode + '"; known: ' + Object.keys(MODES).join(', '));
    }
    this.mode = mode;
  }

  // A test's own signature is served as given; without one (or an empty one) the stand-in signs
  // the installer for whatever version the mode names.
  setInstaller(bytes, signature) {
    this.installer = Buffer.from(bytes);
    this.signature = signature && signature.length ? Buffer.from(signature) : null;
  }

  currentSignature() {
    if (this.signature) return Buffer.from(this.signature);
    return crypto.sign(null, signedMessage(this.version() || '', this.installer), this.privateKey);
  }

  status() {
    const rawKey = this.publicKey.export({ format: 'der', type: 'spki' }).subarray(-32);
    return {
      mode: this.mode,
      modes: Object.keys(MODES),
      version: this.version(),
      rate: this.rate,
      installer_size: this.installer.length,
      installer_sha256: crypto.createHash('sha256').update(this.installer).digest('hex'),
      public_key: rawKey.toString('base64'),
    };
  }

  version() {
    return Object.prototype.hasOwnProperty.call(VERSIONS, this.mode) ? VERSIONS[this.mode] : VERSIONS.newer;
  }

  description() {
    const sizeMode = MODES[this.mode].size;
    const size = sizeMode === 'huge' ? HUGE_SIZE : this.installer.length + (sizeMode === 'wrong' ? 1 : 0);
    const ports = [];
    for (let i = 0; i < 13; i++) ports.push('  <port' + i + '>' + this.pushPort() + '</port' + i + '>');
    const version = this.version();
    return '<?xml version="1.0" encoding="UTF-8"?>\n<update>\n' +
      (version === null ? '' : '  <Version>' + version + '</Version>\n') +
      (sizeMode === 'none' ? '' : '  <Size>' + size + '</Size>\n') +
      ports.join('\n') + '\n</update>\n';
  }

  hang(res) {
    this.hung.add(res);
    res.on('close', () => this.hung.delete(res));
  }

  // The whole body, announced in full, one byte a second.
  drip(res, type, body) {
    res.writeHead(200, { 'Content-Type': type, 'Content-Length': body.length, 'Cache-Control': 'no-store' });
    let sent = 0;
    let timer = null;
    const stop = () => { clearInterval(timer); this.drips.delete(timer); };
    timer = setInterval(() => {
      res.write(body.subarray(sent, sent + 1));
      sent += 1;
      if (sent >= body.length) {
        stop();
        res.end();
      }
    }, 1000);
    this.drips.add(timer);
    this.hang(res);
    res.on('close', stop);
  }

  // The whole body, announced in full, at this.rate bytes a second in tenths.
  slow(res, body) {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': body.length, 'Cache-Control': 'no-store' });
    const piece = Math.max(1, Math.round(this.rate / 10));
    let sent = 0;
    let timer = null;
    const stop = () => { clearInterval(timer); this.drips.delete(timer); };
    timer = setInterval(() => {
      res.write(body.subarray(sent, sent + piece));
      sent += piece;
      if (sent >= body.length) {
        stop();
        res.end();
      }
    }, 100);
    this.drips.add(timer);
    this.hang(res);
    res.on('close', stop);
  }

  oversizeDescription() {
    const xml = this.description();
    const end = xml.lastIndexOf('</update>');
    const padding = '<!--' + 'x'.repeat(OVERSIZE_BYTES) + '-->\n';
    return Buffer.from(xml.slice(0, end) + padding + xml.slice(end));
  }

  handle(req, res) {
    const url = requestUrl(req);
    this.store.addRequest({ server: 'update', method: req.method, path: url.pathname, query: url.search });
    const m = MODES[this.mode];
    const part = { [XML_PATH]: 'description', '/setup.exe': 'installer', '/setup.exe.sig': 'signature' }[url.pathname];
    if (part && m[part] === 'no-reply') return req.socket.destroy();
    if (url.pathname === XML_PATH) {
      switch (m.description) {
        case 'empty': return send(res, 200, 'application/xml', '');
        case 'drip': return this.drip(res, 'application/xml; charset=utf-8', Buffer.from(this.description()));
        case 'oversize':
          // Chunked: no length tells the client in advance.
          res.writeHead(200, { 'Content-Type': 'application/xml; charset=utf-8' });
          return res.end(this.oversizeDescription());
        case 'redirect': return send(res, 302, 'text/plain', 'moved\n', { Location: '/soft/cn/moved.xml' });
        case 'not-xml': return send(res, 200, 'text/plain', 'this is not an update description\n');
        case 'no-ports': return send(res, 200, 'application/xml', '<?xml version="1.0"?><update><Size>100117</Size></update>');
        case 'error': return send(res, 500, 'text/plain', 'internal server error\n');
        case 'hang': return this.hang(res);
        default: return send(res, 200, 'application/xml; charset=utf-8', this.description());
      }
    }
    if (url.pathname === '/setup.exe') {
      switch (m.installer) {
        case 'error': return send(res, 500, 'text/plain', 'internal server error\n');
        case 'hang':
          // Headers and half of the bytes, then nothing more.
          res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': this.installer.length });
          res.write(this.installer.subarray(0, Math.floor(this.installer.length / 2)));
          return this.hang(res);
        case 'drip': return this.drip(res, 'application/octet-stream', this.installer);
        case 'slow': return this.slow(res, this.installer);
        case 'unsized':
          // Chunked: no length tells the client in advance.
          res.writeHead(200, { 'Content-Type': 'application/octet-stream' });
          return res.end(this.installer);
        case 'oversize':
          return send(res, 200, 'application/octet-stream', Buffer.concat([this.installer, Buffer.alloc(OVERSIZE_EXTRA, 0x23)]));
        default: return send(res, 200, 'application/octet-stream', this.installer);
      }
    }
    if (url.pathname === '/setup.exe.sig') {
      if (m.signature === 'missing') return send(res, 404, 'text/plain', 'not found\n');
      const sig = this.currentSignature();
      if (m.signature === 'bad') sig[0] ^= 0xff;
      return send(res, 200, 'application/octet-stream', sig);
    }
    return send(res, 404, 'text/plain', 'not found\n');
  }
}

module.exports = { UpdateServer, MODES, VERSIONS, OVERSIZE_BYTES, OVERSIZE_EXTRA, HUGE_SIZE, signedMessage };
