'use strict';
// Faults a test arms on the account server: the next `count` requests to a
// path fail in the chosen way instead of being answered.
//   http-error  HTTP 500
//   hang        no answer at all (the connection stays open)
//   not-json    status 200 with a body that is not JSON
//   no-dbres    status 200 with a JSON object that has no "dbres"
//   success-0   status 200 with {"success":0}: the server turns the request down
//   late        the usual answer, 2 s late
//   late-as-arrived  the answer as it stood when the request arrived, sent 2 s later (as a
//                    real server's answer in transit: what changes meanwhile is not in it)
//   huge-list          a valid expert list of 20,000 experts (about 5 MB), its length announced
//   huge-list-unsized  the same list without a length, sent in pieces as the client takes them
//   long-list          a valid expert list of 3,500 experts, under 1 MiB
//   list-300           a valid expert list of 300 experts, the most a client shows of one list
//   drip        the usual answer, its length announced, one byte a second

const MODES = ['http-error', 'hang', 'not-json', 'no-dbres', 'success-0', 'late', 'late-as-arrived', 'huge-list',
  'huge-list-unsized', 'long-list', 'list-300', 'drip'];
const MAX_COUNT = 1000;

class Faults {
  constructor() {
    this.reset();
  }

  reset() {
    this.armed = new Map(); // path -> { mode, left }
  }

  // Returns an error text, or null when armed. Count 0 disarms the path.
  arm(body) {
    const path = body.path;
    const mode = body.mode;
    const count = body.count === undefined ? 1 : Number(body.count);
    if (typeof path !== 'string' || !path.startsWith('/')) return '"path" must start with "/"';
    if (!Number.isInteger(count) || count < 0 || count > MAX_COUNT) return '"count" must be 0..' + MAX_COUNT;
    if (count === 0) {
      this.armed.delete(path);
      return null;
    }
    if (!MODES.includes(mode)) return '"mode" must be one of ' + MODES.join(', ');
    this.armed.set(path, { mode, left: count });
    return null;
  }

  // The fault for this request, used up as it is taken; null when none.
  take(path) {
    const fault = this.armed.get(path);
    if (!fault) return null;
    fault.left -= 1;
    if (fault.left <= 0) this.armed.delete(path);
    return fault.mode;
  }

  status() {
    return [...this.armed].map(([path, f]) => ({ path, mode: f.mode, left: f.left }));
  }
}

module.exports = { Faults, FAULT_MODES: MODES };
