'use strict';
// Small helpers shared by the stand-in's HTTP servers.

const MAX_BODY = 32 * 1024 * 1024; // installers travel base64-encoded in control calls

function listen(server, port) {
  return new Promise((resolve, reject) => {
    const onError = (err) => reject(err);
    server.once('error', onError);
    server.listen(port, '127.0.0.1', () => {
      server.removeListener('error', onError);
      resolve(server.address().port);
    });
  });
}

function close(server) {
  return new Promise((resolve) => server.close(() => resolve()));
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (c) => {
      size += c.length;
      if (size > MAX_BODY) {
        reject(new Error('request body too large'));
        req.destroy();
        return;
      }
      chunks.push(c);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

async function readJson(req) {
  const body = await readBody(req);
  if (body.length === 0) return {};
  return JSON.parse(body.toString('utf8'));
}

function send(res, status, type, body, extraHeaders = {}) {
  const data = Buffer.isBuffer(body) ? body : Buffer.from(String(body), 'utf8');
  res.writeHead(status, Object.assign({
    'Content-Type': type,
    'Content-Length': data.length,
    'Cache-Control': 'no-store',
  }, extraHeaders));
  res.end(data);
}

// A response whose answer goes out with its head and length at once and its body one byte a
// second, until it is all sent or the client has gone: a server never silent, never done.
function dripping(res, msPerByte = 1000) {
  return {
    writeHead(status, headers) { res.writeHead(status, headers); return this; },
    end(data) {
      const body = Buffer.isBuffer(data) ? data : Buffer.from(data === undefined ? '' : String(data), 'utf8');
      let sent = 0;
      const timer = setInterval(() => {
        if (res.destroyed) return clearInterval(timer);
        if (sent >= body.length) {
          clearInterval(timer);
          return res.end();
        }
        res.write(body.subarray(sent, sent + 1));
        sent += 1;
        return undefined;
      }, msPerByte);
      res.on('close', () => clearInterval(timer));
    },
  };
}

function sendJson(res, status, obj) {
  send(res, status, 'application/json; charset=utf-8', JSON.stringify(obj));
}

function requestUrl(req) {
  return new URL(req.url, 'http://127.0.0.1');
}

function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (c) => ({
    '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;',
  }[c]));
}

// JSON that can sit inside an inline <script> without ending it.
function scriptJson(value) {
  return JSON.stringify(value)
    .replace(/</g, '\\u003c')
    .replace(/\u2028/g, '\\u2028')
    .replace(/\u2029/g, '\\u2029');
}

module.exports = { listen, close, readBody, readJson, send, sendJson, dripping, requestUrl, escapeHtml, scriptJson };
