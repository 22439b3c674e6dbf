'use strict';
// What the stand-in remembers for tests: pushed items (the live pages and the
// ticker's seed request show them again), page-function calls, and the
// requests that reached the account, update and assistant servers.

const HISTORY_LIMIT = 200;
const LOG_LIMIT = 100000;

class Store {
  constructor() {
    this.reset();
  }

  reset() {
    this.history = [];   // { id, item, text, time }, oldest first
    this.calls = [];     // { page, url, function, args, time }
    this.requests = [];  // { server, method, path, query, body, time }
    this.redirects = new Map(); // page path -> { to, times }: the next requests go elsewhere
    this.drips = new Map();     // web path -> times: the next answers come one byte a second
  }

  // Whether this request of a web path is to be answered one byte a second (used up as taken).
  takeDrip(path) {
    const times = this.drips.get(path);
    if (!times) return false;
    if (times <= 1) this.drips.delete(path);
    else this.drips.set(path, times - 1);
    return true;
  }

  // The address to send this request to instead, if a test asked for one. A request that
  // already reached the redirect's own host is served (it would otherwise loop).
  takeRedirect(path, host) {
    const r = this.redirects.get(path);
    if (!r || new URL(r.to).host === host) return null;
    if (--r.times <= 0) this.redirects.delete(path);
    return r.to;
  }

  addPushed(item, text) {
    this.history.push({ id: item && item.id, item, text, time: Date.now() });
    if (this.history.length > HISTORY_LIMIT) this.history.shift();
  }

  findItem(id) {
    const wanted = String(id);
    for (let i = this.history.length - 1; i >= 0; i--) {
      const h = this.history[i];
      if (h.item && String(h.item.id) === wanted) return h;
    }
    return null;
  }

  // Newest first, only items that parsed as objects.
  recentItems(filter = () => true, limit = HISTORY_LIMIT) {
    const out = [];
    for (let i = this.history.length - 1; i >= 0 && out.length < limit; i--) {
      const h = this.history[i];
      if (h.item && filter(h.item)) out.push(h);
    }
    return out;
  }

  addCalls(page, url, calls) {
    for (const c of calls) {
      this.calls.push({ page, url, function: c.function, args: c.args, time: c.time });
    }
    if (this.calls.length > LOG_LIMIT) this.calls.splice(0, this.calls.length - LOG_LIMIT);
  }

  findCalls({ page, fn, since }) {
    return this.calls.filter((c) =>
      (!page || c.page === page) && (!fn || c.function === fn) && (!since || c.time >= since));
  }

  // Returns the record, so that what happens to the request later can be added to it.
  addRequest(entry) {
    const record = Object.assign({ time: Date.now() }, entry);
    this.requests.push(record);
    if (this.requests.length > LOG_LIMIT) this.requests.shift();
    return record;
  }
}

module.exports = { Store };
