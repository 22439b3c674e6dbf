'use strict';
// The account server's paths of the login window, over a table of users.
// Every request body carries the same keys (the login page fills in what it
// has): nickname, email, password, nick_name, version_language, account_type,
// verifycode, verification, phonenum, kv_number, lang; the QR poll carries
// uniqCode and type. Replies carry "code" (the kind) and "success".
//
// Codes are made by the client and travel in "/verification" (to a phone, the
// dialling code in front) and "/sendmailcode" (to a mailbox); the stand-in
// ties each to its recipient, lets it be used once and lets it expire.

const KIND = {
  login: 1001, register: 1011, retrieve: 1031, bind: 1051, inspect: 1061, mailbox: 3001,
  // Kinds the login window does not act on.
  waiting: 1002, verification: 2001, mailCode: 2002, sendMail: 2003,
};
const CODE_TTL_MS = 10 * 60 * 1000;
const PATHS = new Set(['/login', '/register', '/phonebind', '/sendmail', '/emailurl', '/password/retrieve',
  '/verification', '/sendmailcode', '/account/inspect', '/QRLogin']);

function text(value) {
  return typeof value === 'string' ? value : '';
}

function sameMailbox(a, b) {
  return a !== '' && a.toLowerCase() === b.toLowerCase();
}

// A code sent to "8613800000000" is for "13800000000" too: one side may carry
// a dialling code (1 to 4 digits) in front of the other.
function samePhone(a, b) {
  if (a === '' || b === '') return false;
  if (a === b) return true;
  const [long, short] = a.length > b.length ? [a, b] : [b, a];
  return long.endsWith(short) && /^\d{1,4}$/.test(long.slice(0, long.length - short.length));
}

class LoginAccounts {
  constructor(accountPort) {
    this.accountPort = accountPort; // () => port, for the mailbox address
    this.reset();
  }

  reset() {
    this.users = [];
    this.codes = [];       // { to, code, time, used }
    this.deliveries = [];  // { to, kind: 'sms'|'mail-code'|'activation', code, time }
    this.scans = new Map(); // uniqCode -> { kvNumber, used }
    this.nextId = 1;
    this.nextNumber = 100001;
    this.codeTtlMs = CODE_TTL_MS;
    this.mailboxUrl = null;
  }

  handles(path) {
    return PATHS.has(path);
  }

  // { status, json } for one request; `body` is the request's text.
  handle(path, body) {
    let msg;
    try {
      msg = JSON.parse(body);
    } catch (e) {
      return { status: 400, json: { error: 'body is not JSON' } };
    }
    if (msg === null || typeof msg !== 'object' || Array.isArray(msg)) {
      return { status: 400, json: { error: 'body is not an object' } };
    }
    const r = {
      type: text(msg.account_type), email: text(msg.email), password: text(msg.password),
      name: text(msg.nick_name), code: text(msg.verifycode), phone: text(msg.phonenum), number: text(msg.kv_number),
    };
    switch (path) {
      case '/login': return this.login(r);
      case '/register': return this.register(r);
      case '/phonebind': return this.bind(r);
      case '/password/retrieve': return this.retrieve(r);
      case '/verification': return this.sendCode(r.phone, r.code, 'sms', KIND.verification);
      case '/sendmailcode': return this.sendCode(r.email, r.code, 'mail-code', KIND.mailCode);
      case '/sendmail': return this.sendActivation(r.email);
      case '/emailurl': return this.mailboxAddress(r.email);
      case '/account/inspect': return ok({ code: KIND.inspect, success: this.exists(r) ? 1 : 0 });
      case '/QRLogin': return this.qrPoll(msg);
      default: return { status: 404, json: { error: 'unknown path' } };
    }
  }

  // ---- requests

  login(r) {
    const user = this.findByAccount(r);
    if (!user || r.password === '' || user.password !== r.password) return refused(KIND.login);
    return ok(userReply(KIND.login, user));
  }

  register(r) {
    if (r.password === '' || r.name === '' || this.findBy('nick_name', r.name)) return refused(KIND.register);
    if (r.type === '3') {
      if (r.email === '' || this.users.some((u) => sameMailbox(u.email, r.email))) return refused(KIND.register);
      const user = this.addUser({ nick_name: r.name, email: r.email, password: r.password });
      this.deliver(r.email, 'activation', '');
      return ok(userReply(KIND.register, user));
    }
    if (r.type === '2') {
      if (r.phone === '' || this.users.some((u) => samePhone(u.phonenum, r.phone))) return refused(KIND.register);
      if (!this.takeCode(r.phone, r.code, samePhone)) return refused(KIND.register);
      const user = this.addUser({ nick_name: r.name, phonenum: r.phone, password: r.password, state: 1 });
      return ok(userReply(KIND.register, user));
    }
    return refused(KIND.register);
  }

  bind(r) {
    const user = this.users.find((u) => r.number !== '' && String(u.kv_number) === r.number);
    if (!user || r.phone === '' || this.users.some((u) => u !== user && samePhone(u.phonenum, r.phone))) {
      return refused(KIND.bind);
    }
    if (!this.takeCode(r.phone, r.code, samePhone)) return refused(KIND.bind);
    user.phonenum = r.phone;
    return ok(userReply(KIND.bind, user));
  }

  retrieve(r) {
    const byMail = r.type === '3';
    const to = byMail ? r.email : r.phone;
    const same = byMail ? sameMailbox : samePhone;
    const user = this.users.find((u) => same(byMail ? u.email : u.phonenum, to));
    if (!user || r.password === '' || !this.takeCode(to, r.code, same)) return refused(KIND.retrieve);
    user.password = r.password;
    return ok({ code: KIND.retrieve, success: 1 });
  }

  sendCode(to, code, kind, replyKind) {
    if (to === '' || !/^\d{6}$/.test(code)) return refused(replyKind);
    this.codes.push({ to, code, time: Date.now(), used: false });
    this.deliver(to, kind, code);
    return ok({ code: replyKind, success: 1 });
  }

  sendActivation(email) {
    if (!this.users.some((u) => sameMailbox(u.email, email))) return refused(KIND.sendMail);
    this.deliver(email, 'activation', '');
    return ok({ code: KIND.sendMail, success: 1 });
  }

  mailboxAddress(email) {
    const url = this.mailboxUrl !== null ? this.mailboxUrl
      : 'http://127.0.0.1:' + this.accountPort() + '/mailbox?address=' + encodeURIComponent(email);
    return ok({ code: KIND.mailbox, success: 1, url });
  }

  exists(r) {
    switch (r.type) {
      case '4': return Boolean(this.findBy('nick_name', r.name));
      case '3': return this.users.some((u) => sameMailbox(u.email, r.email));
      case '2': return this.users.some((u) => samePhone(u.phonenum, r.phone));
      default: return false;
    }
  }

  // A poll of a scanned code logs its user in once; every other poll waits.
  qrPoll(msg) {
    const scan = this.scans.get(text(msg.uniqCode));
    const user = scan && !scan.used && this.users.find((u) => String(u.kv_number) === scan.kvNumber);
    if (!user) return ok({ code: KIND.waiting, success: 0 });
    scan.used = true;
    return ok(userReply(KIND.login, user));
  }

  // What a mailbox got, as a small page for people trying the demo.
  mailboxPage(address) {
    const lines = this.deliveries.filter((d) => sameMailbox(d.to, address))
      .map((d) => new Date(d.time).toISOString() + '  ' + d.kind + (d.code ? '  ' + d.code : ''));
    return 'Mailbox ' + address + '\n\n' + (lines.length ? lines.join('\n') : '(empty)') + '\n';
  }

  // ---- control: { status, json } or null for a route that is not ours

  control(method, route, body, query) {
    switch (method + ' ' + route) {
      case 'POST /account/users': {
        if (!Array.isArray(body.users)) return { status: 400, json: { error: '"users" must be an array' } };
        const added = body.users.map((u) => this.addUser(u || {}));
        return ok({ users: added });
      }
      case 'GET /account/users':
        return ok({ users: this.users });
      case 'GET /account/delivered': {
        const to = query.get('to');
        const list = this.deliveries.filter((d) => to === null || d.to === to
          || sameMailbox(d.to, to) || samePhone(d.to, to));
        return ok({ deliveries: list });
      }
      case 'POST /account/qr': {
        const code = text(body.uniqCode);
        const kvNumber = String(body.kv_number === undefined ? '' : body.kv_number);
        if (code === '' || !this.users.some((u) => String(u.kv_number) === kvNumber)) {
          return { status: 400, json: { error: 'give "uniqCode" and the "kv_number" of a user' } };
        }
        this.scans.set(code, { kvNumber, used: false });
        return ok({ scanned: code });
      }
      case 'POST /account/options':
        if (body.codeTtlMs !== undefined) {
          const ttl = Number(body.codeTtlMs);
          if (!Number.isInteger(ttl) || ttl < 0) return { status: 400, json: { error: '"codeTtlMs" >= 0' } };
          this.codeTtlMs = ttl;
        }
        if (body.mailboxUrl !== undefined) this.mailboxUrl = body.mailboxUrl === null ? null : String(body.mailboxUrl);
        return ok({ codeTtlMs: this.codeTtlMs, mailboxUrl: this.mailboxUrl });
      default:
        return null;
    }
  }

  // ---- the tables

  addUser(fields) {
    const user = {
      kv_number: fields.kv_number !== undefined ? Number(fields.kv_number) : this.nextNumber++,
      id: fields.id !== undefined ? Number(fields.id) : this.nextId++,
      nick_name: text(fields.nick_name),
      email: text(fields.email),
      phonenum: text(fields.phonenum),
      password: text(fields.password),
      state: fields.state !== undefined ? Number(fields.state) : 0,
      mous: fields.mous !== undefined ? Number(fields.mous) : 0,
    };
    this.users = this.users.filter((u) => u.kv_number !== user.kv_number);
    this.users.push(user);
    return user;
  }

  findBy(key, value) {
    return value === '' ? undefined : this.users.find((u) => u[key] === value);
  }

  findByAccount(r) {
    switch (r.type) {
      case '1': return this.users.find((u) => r.number !== '' && String(u.kv_number) === r.number);
      case '2': return this.users.find((u) => samePhone(u.phonenum, r.phone));
      case '3': return this.users.find((u) => sameMailbox(u.email, r.email));
      case '4': return this.findBy('nick_name', r.name);
      default: return undefined;
    }
  }

  takeCode(to, code, same) {
    const now = Date.now();
    const entry = this.codes.find((c) => !c.used && c.code === code && code !== ''
      && now - c.time <= this.codeTtlMs && same(c.to, to));
    if (!entry) return false;
    entry.used = true;
    return true;
  }

  deliver(to, kind, code) {
    this.deliveries.push({ to, kind, code, time: Date.now() });
  }
}

function ok(json) {
  return { status: 200, json };
}

function refused(kind) {
  return ok({ code: kind, success: 0 });
}

function userReply(kind, user) {
  return {
    code: kind, success: 1, kv_number: user.kv_number, id: user.id, state: user.state, mous: user.mous,
    nick_name: user.nick_name, email: user.email, phonenum: user.phonenum,
  };
}

module.exports = { LoginAccounts, LOGIN_KINDS: KIND };
