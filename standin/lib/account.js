'use strict';
// The account server's JSON paths that the main road uses: the ticker's seed
// request, the expert list of a language, the saving and loading of a user's
// expert subscriptions and the report of an article. The
// login window's paths are in login.js; faults armed by tests in faults.js.

const http = require('http');
const { listen, close, readBody, send, sendJson, dripping, requestUrl } = require('./http');
const { Faults } = require('./faults');
const { LoginAccounts } = require('./login');
const { partnerPage } = require('./pages');
const { expertList, bulkExpertList } = require('./experts');

const SEED_LIMIT = 10;
// How late a request armed with the "late" fault is answered.
const LATE_MS = 2000;
// The expert lists of the "huge-list", "long-list" and "list-300" faults, and the pieces the unsized one is
// sent in.
const HUGE_LIST_EXPERTS = 20000;
const LONG_LIST_EXPERTS = 3500;
const LIST_300_EXPERTS = 300;
const PIECE_BYTES = 16 * 1024;

class AccountServer {
  constructor(store) {
    this.store = store;
    this.port = 0;
    this.subscriptions = new Map(); // user id text -> the rows' "user_order" values
    this.faults = new Faults();
    this.login = new LoginAccounts(() => this.port);
    this.server = http.createServer((req, res) => {
      this.handle(req, res).catch((err) => sendJson(res, 500, { error: String(err.message || err) }));
    });
  }

  async start(port) {
    this.port = await listen(this.server, port);
    return this.port;
  }

  async stop() {
    this.server.closeAllConnections && this.server.closeAllConnections();
    await close(this.server);
  }

  async handle(req, res) {
    const url = requestUrl(req);
    const body = (await readBody(req)).toString('utf8');
    // The partner page of another origin records what it saw, as the news pages do.
    if (req.method === 'GET' && url.pathname === '/partner') {
      return send(res, 200, 'text/html; charset=utf-8', partnerPage());
    }
    if (req.method === 'POST' && url.pathname === '/_standin/record') {
      const record = JSON.parse(body || '{}');
      if (!Array.isArray(record.calls)) return sendJson(res, 400, { error: 'calls missing' });
      this.store.addCalls(String(record.page || ''), String(record.url || ''), record.calls);
      return sendJson(res, 200, { recorded: record.calls.length });
    }
    const record = this.store.addRequest({
      server: 'account', method: req.method, path: url.pathname, query: url.search, body,
      contentType: req.headers['content-type'] || '',
    });
    // A client that gives up on a request (closes it before the whole answer was sent) is
    // recorded as having ended it; a whole answer with the time it was sent (`answered`).
    res.on('finish', () => {
      record.answered = Date.now();
    });
    res.on('close', () => {
      if (!res.writableFinished) record.endedByClient = true;
    });
    const lang = Number(url.searchParams.get('lang'));
    // The answer goes out through `out`: the response itself, or one that holds it back.
    let out = res;
    switch (this.faults.take(url.pathname)) {
      case 'http-error': return sendJson(res, 500, { error: 'fault armed by a test' });
      case 'hang': return undefined;
      case 'not-json': return send(res, 200, 'text/html; charset=utf-8', '<html><body>not json</body></html>');
      case 'no-dbres': return sendJson(res, 200, { result: 1 });
      case 'success-0': return sendJson(res, 200, { success: 0 });
      case 'late': await new Promise((resolve) => setTimeout(resolve, LATE_MS)); break;
      case 'late-as-arrived': out = heldBack(res, LATE_MS); break;
      case 'drip': out = dripping(res); break;
      case 'huge-list': return send(res, 200, 'application/json; charset=utf-8', bulkExpertList(lang, HUGE_LIST_EXPERTS));
      case 'huge-list-unsized': return sendInPieces(res, bulkExpertList(lang, HUGE_LIST_EXPERTS));
      case 'long-list': return send(res, 200, 'application/json; charset=utf-8', bulkExpertList(lang, LONG_LIST_EXPERTS));
      case 'list-300': return send(res, 200, 'application/json; charset=utf-8', bulkExpertList(lang, LIST_300_EXPERTS));
      default: break;
    }
    switch (url.pathname) {
      case '/gettoolnews': return this.toolNews(url, out);
      case '/news/expertsort': return sendJson(out, 200, { dbres: expertList(Number(url.searchParams.get('lang'))) });
      case '/getexpertsubscribe': return this.loadSubscriptions(url, out);
      case '/expertsubscribe': return this.saveSubscriptions(req, body, out);
      case '/articlereport': return this.articleReport(req, url, out);
      case '/mailbox':
        return send(out, 200, 'text/plain; charset=utf-8', this.login.mailboxPage(url.searchParams.get('address') || ''));
      default:
        if (this.login.handles(url.pathname)) {
          const reply = this.login.handle(url.pathname, body);
          return sendJson(out, reply.status, reply.json);
        }
        return sendJson(out, 404, { error: 'unknown path' });
    }
  }

  reset() {
    this.faults.reset();
    this.subscriptions.clear();
    this.login.reset();
  }

  // Control routes under "/_standin/account/"; null for a route that is not ours.
  control(method, route, body, query) {
    if (method === 'POST' && route === '/account/fault') {
      const error = this.faults.arm(body);
      return error ? { status: 400, json: { error } } : { status: 200, json: { faults: this.faults.status() } };
    }
    if (method === 'GET' && route === '/account/fault') return { status: 200, json: { faults: this.faults.status() } };
    if (method === 'POST' && route === '/account/subscriptions') {
      if (typeof body.userid !== 'string' || !Array.isArray(body.rows)) {
        return { status: 400, json: { error: 'give "userid" (text) and "rows" (the user_order values)' } };
      }
      this.subscriptions.set(body.userid, body.rows);
      return { status: 200, json: { rows: body.rows.length } };
    }
    return this.login.control(method, route, body, query);
  }

  // subscribe = {"experts": "<JSON array of source keys>", "lang": n,
  //              "newstype": "<JSON array of pushed types>"}
  toolNews(url, res) {
    let experts;
    let types;
    try {
      const q = JSON.parse(url.searchParams.get('subscribe') || '');
      experts = JSON.parse(q.experts);
      types = JSON.parse(q.newstype);
      if (!Array.isArray(experts) || !Array.isArray(types)) throw new Error('not arrays');
    } catch (e) {
      return sendJson(res, 400, { error: 'bad subscribe parameter' });
    }
    const rows = this.store.recentItems(
      (item) => experts.includes(item.resource_webkey) && types.includes(item.ulq_news_type),
      SEED_LIMIT);
    return sendJson(res, 200, { dbres: rows.map((h) => ({ json: h.text })) });
  }

  loadSubscriptions(url, res) {
    const rows = this.subscriptions.get(url.searchParams.get('userid') || '') || [];
    return sendJson(res, 200, { dbres: rows.map((order) => ({ user_order: order })) });
  }

  // report = {"newsid": <integer>, "reportarray": "<JSON array of eight 0 or 1>"}, in this order.
  // The request itself is recorded with every other; the raw query keeps the id's digits.
  articleReport(req, url, res) {
    if (req.method !== 'GET') return sendJson(res, 405, { error: 'GET only' });
    let report;
    try {
      report = JSON.parse(url.searchParams.get('report') || '');
      const keys = report !== null && typeof report === 'object' && !Array.isArray(report) ? Object.keys(report) : [];
      if (keys.join(',') !== 'newsid,reportarray') throw new Error('members');
      if (!Number.isInteger(report.newsid) || typeof report.reportarray !== 'string') throw new Error('types');
      const boxes = JSON.parse(report.reportarray);
      if (!Array.isArray(boxes) || boxes.length !== 8 || boxes.some((b) => b !== 0 && b !== 1)) throw new Error('boxes');
    } catch (e) {
      return sendJson(res, 400, { error: 'bad report parameter' });
    }
    return sendJson(res, 200, { success: 1 });
  }

  // body = {"subscribe": "<JSON array of source objects>", "userid": "<id>"}
  saveSubscriptions(req, body, res) {
    if (req.method !== 'POST') return sendJson(res, 405, { error: 'POST only' });
    let msg;
    try {
      msg = JSON.parse(body);
      if (!Array.isArray(JSON.parse(msg.subscribe)) || typeof msg.userid !== 'string') throw new Error('shape');
    } catch (e) {
      return sendJson(res, 400, { error: 'bad subscription body' });
    }
    this.subscriptions.set(msg.userid, [msg.subscribe]);
    return sendJson(res, 200, { result: 1 });
  }
}

// A response that takes the answer now and sends it `ms` later (unless the client has gone): the
// answer is made from the state at the request's arrival.
function heldBack(res, ms) {
  let head = null;
  return {
    writeHead(status, headers) { head = [status, headers]; return this; },
    end(data) {
      setTimeout(() => {
        if (res.destroyed) return;
        if (head) res.writeHead(head[0], head[1]);
        res.end(data);
      }, ms);
    },
  };
}

// A body without a length, written piece by piece as the client reads it, until it is all sent
// or the client has gone.
async function sendInPieces(res, data) {
  res.writeHead(200, { 'Content-Type': 'application/json; charset=utf-8', 'Cache-Control': 'no-store' });
  for (let at = 0; at < data.length && !res.destroyed; at += PIECE_BYTES) {
    if (!res.write(data.subarray(at, at + PIECE_BYTES))) {
      await new Promise((resolve) => {
        const done = () => {
          res.off('drain', done);
          res.off('close', done);
          resolve();
        };
        res.on('drain', done);
        res.on('close', done);
      });
    }
  }
  if (!res.destroyed) res.end();
}

module.exports = { AccountServer };
