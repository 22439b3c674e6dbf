'use strict';
// The control path, "/_standin/..." on the web port: how the pages record
// their calls and how tests read them, push items and switch the update
// server. Bodies and replies are JSON.

const { readJson, sendJson } = require('./http');
const pages = require('./pages');

class Control {
  constructor(services) {
    this.s = services; // { store, push, update, account, assistant, ports(), web() }
  }

  async handle(req, res, url) {
    const route = req.method + ' ' + url.pathname.slice('/_standin'.length);
    const q = url.searchParams;
    const { store, push, update, account, assistant } = this.s;
    let body = {};
    if (req.method === 'POST') {
      try {
        body = await readJson(req);
      } catch (e) {
        return sendJson(res, 400, { error: 'body is not JSON' });
      }
    }
    try {
      switch (route) {
        case 'POST /record':
          if (!Array.isArray(body.calls)) return sendJson(res, 400, { error: 'calls missing' });
          store.addCalls(String(body.page || ''), String(body.url || ''), body.calls);
          return sendJson(res, 200, { recorded: body.calls.length });
        case 'GET /calls':
          return sendJson(res, 200, {
            calls: store.findCalls({ page: q.get('page'), fn: q.get('function'), since: Number(q.get('since')) || 0 }),
          });
        case 'DELETE /calls':
          store.calls = [];
          return sendJson(res, 200, {});
        case 'GET /requests':
          return sendJson(res, 200, { requests: store.requests.filter((r) => !q.get('server') || r.server === q.get('server')) });
        case 'DELETE /requests':
          store.requests = [];
          return sendJson(res, 200, {});
        case 'POST /recorder': {
          const maxArgChars = Number(body.maxArgChars || 0);
          if (!Number.isInteger(maxArgChars) || maxArgChars < 0) return sendJson(res, 400, { error: '"maxArgChars" >= 0' });
          pages.setRecorder({ maxArgChars });
          return sendJson(res, 200, pages.recorderOptions());
        }
        case 'GET /recorder':
          return sendJson(res, 200, pages.recorderOptions());
        case 'GET /ports':
          return sendJson(res, 200, this.s.ports());
        case 'POST /redirect': {
          // The next `times` requests of `path` are answered "302 Found" to `to`; times 0 ends it.
          const times = body.times === undefined ? 1 : Number(body.times);
          if (typeof body.path !== 'string' || !body.path.startsWith('/') || !Number.isInteger(times) || times < 0 ||
              (times > 0 && !/^https?:\/\//.test(String(body.to)))) {
            return sendJson(res, 400, { error: '"path" /..., "to" http(s) address, "times" >= 0' });
          }
          if (times === 0) store.redirects.delete(body.path);
          else store.redirects.set(body.path, { to: String(body.to), times });
          return sendJson(res, 200, { path: body.path, times });
        }
        case 'POST /web/alias': {
          // The pages also on `port` (0: a free one), until DELETE.
          const port = Number(body.port || 0);
          if (!Number.isInteger(port) || port < 0 || port > 65535) return sendJson(res, 400, { error: '"port" 0..65535' });
          return sendJson(res, 200, { port: await this.s.web().openAlias(port) });
        }
        case 'POST /web/drip': {
          // The next `times` answers of the web path `path` (a page or a picture) come one byte a
          // second; times 0 ends it.
          const times = body.times === undefined ? 1 : Number(body.times);
          if (typeof body.path !== 'string' || !body.path.startsWith('/') || !Number.isInteger(times) || times < 0) {
            return sendJson(res, 400, { error: '"path" /..., "times" >= 0' });
          }
          if (times === 0) store.drips.delete(body.path);
          else store.drips.set(body.path, times);
          return sendJson(res, 200, { path: body.path, times });
        }
        case 'DELETE /web/alias':
          await this.s.web().closeAlias();
          return sendJson(res, 200, {});
        case 'POST /reset':
          push.cancelBurst();
          pages.setRecorder({});
          store.reset();
          update.reset();
          account.reset();
          return sendJson(res, 200, {});

        case 'POST /push': {
          const items = body.items !== undefined ? body.items : [body.item];
          if (!Array.isArray(items) || items.some((i) => typeof i !== 'string' && (i === null || typeof i !== 'object'))) {
            return sendJson(res, 400, { error: 'give "item" or "items": objects (framed) or texts (sent as they are)' });
          }
          return sendJson(res, 200, { sent: items.map((i) => push.push(i)), clients: push.clientCount });
        }
        case 'GET /push':
          return sendJson(res, 200, { running: push.running, port: push.port, clients: push.clientCount, burst: push.burstStatus() });
        case 'POST /push/stop':
          await push.stop();
          return sendJson(res, 200, { running: false });
        case 'POST /push/start':
          await push.start();
          return sendJson(res, 200, { running: true, port: push.port });
        case 'POST /burst': {
          const count = Number(body.count);
          const rate = Number(body.rate || 0);
          if (!Number.isInteger(count) || count < 1 || count > 1000000 || !(rate >= 0)) {
            return sendJson(res, 400, { error: '"count" 1..1000000 and "rate" >= 0 items per second' });
          }
          push.burst({ count, rate, template: body.template || {} });
          return sendJson(res, 200, push.burstStatus());
        }
        case 'POST /flood': {
          const durationMs = Number(body.durationMs);
          const count = body.count === undefined ? 1000000 : Number(body.count);
          if (!(durationMs > 0 && durationMs <= 600000) || !Number.isInteger(count) || count < 1 || count > 1000000) {
            return sendJson(res, 400, { error: '"durationMs" 1..600000, "count" 1..1000000' });
          }
          push.flood({ durationMs, count, template: body.template || {} });
          return sendJson(res, 200, push.burstStatus());
        }
        case 'GET /burst':
          return sendJson(res, 200, push.burstStatus());
        case 'POST /demo':
          if (body.on) push.startDemo(); else push.stopDemo();
          return sendJson(res, 200, { demo: Boolean(body.on) });

        case 'GET /update':
          return sendJson(res, 200, update.status());
        case 'POST /update':
          if (body.mode !== undefined) update.setMode(String(body.mode));
          if (body.rate !== undefined) update.setRate(body.rate);
          if (body.installer !== undefined) {
            update.setInstaller(Buffer.from(String(body.installer), 'base64'),
              body.signature !== undefined ? Buffer.from(String(body.signature), 'base64') : undefined);
          }
          return sendJson(res, 200, update.status());
        default: {
          const path = url.pathname.slice('/_standin'.length);
          const reply = path.startsWith('/account/') ? account.control(req.method, path, body, q) : null;
          if (reply) return sendJson(res, reply.status, reply.json);
          if (path === '/assistant' || path.startsWith('/assistant/')) {
            const assistantReply = await assistant.control(req.method, path, body);
            return sendJson(res, assistantReply.status, assistantReply.json);
          }
          return sendJson(res, 404, { error: 'unknown control path ' + route });
        }
      }
    } catch (err) {
      return sendJson(res, 409, { error: String(err.message || err) });
    }
  }
}

module.exports = { Control };
