'use strict';
// The account server's login paths, its codes and QR scans, and the faults
// tests arm on it.

const test = require('node:test');
const assert = require('node:assert');
const http = require('http');
const { startStandin, request, json } = require('./helpers');

// A body as the login page builds it.
function body(fields) {
  return Object.assign({
    nickname: '', email: '', password: '', nick_name: '', version_language: 'zh', account_type: '',
    verifycode: '', verification: '', phonenum: '', kv_number: '', lang: '0',
  }, fields);
}

test('login paths', async (t) => {
  const standin = await startStandin();
  const { web, account } = standin.ports;
  t.after(() => standin.stop());
  const post = async (path, fields) => (await json(account, 'POST', path, body(fields))).json;
  const control = async (method, path, payload) => json(web, method, '/_standin' + path, payload);
  t.beforeEach(async () => {
    await control('POST', '/reset', {});
    await control('POST', '/account/users', { users: [
      { kv_number: 123456, id: 7, nick_name: 'ann', email: 'ann@example.com', phonenum: '13800000001', password: 'pw1', state: 2, mous: 1 },
    ] });
  });

  await t.test('password login by account number, phone and e-mail; a wrong password is refused', async () => {
    const rows = [
      [{ account_type: '1', kv_number: '123456', password: 'pw1' }, 1],
      [{ account_type: '2', phonenum: '13800000001', password: 'pw1' }, 1],
      [{ account_type: '3', email: 'ANN@example.com', password: 'pw1' }, 1],
      [{ account_type: '1', kv_number: '123456', password: 'pw2' }, 0],
      [{ account_type: '3', email: 'bob@example.com', password: 'pw1' }, 0],
    ];
    for (const [fields, success] of rows) {
      const r = await post('/login', fields);
      assert.strictEqual(r.code, 1001, JSON.stringify(fields));
      assert.strictEqual(r.success, success, JSON.stringify(fields));
    }
    const r = await post('/login', { account_type: '1', kv_number: '123456', password: 'pw1' });
    assert.deepStrictEqual(r, { code: 1001, success: 1, kv_number: 123456, id: 7, state: 2, mous: 1,
      nick_name: 'ann', email: 'ann@example.com', phonenum: '13800000001' });
  });

  await t.test('a phone code is delivered with its dialling code, used once, and refused when wrong', async () => {
    assert.strictEqual((await post('/verification', { account_type: '2', phonenum: '8613900000002', verifycode: '123456' })).success, 1);
    const got = (await control('GET', '/account/delivered?to=13900000002')).json.deliveries;
    assert.deepStrictEqual(got.map((d) => [d.to, d.kind, d.code]), [['8613900000002', 'sms', '123456']]);
    const reg = { account_type: '2', phonenum: '13900000002', nick_name: 'bob', password: 'pw2', verifycode: '654321' };
    assert.strictEqual((await post('/register', reg)).success, 0, 'wrong code');
    const r = await post('/register', Object.assign({}, reg, { verifycode: '123456' }));
    assert.strictEqual(r.code, 1011);
    assert.strictEqual(r.success, 1);
    assert.strictEqual(r.email, '');
    assert.strictEqual(r.phonenum, '13900000002');
    const again = Object.assign({}, reg, { verifycode: '123456', nick_name: 'bob2', phonenum: '13900000003' });
    assert.strictEqual((await post('/register', again)).success, 0, 'a code is used once');
  });

  await t.test('codes expire', async () => {
    await control('POST', '/account/options', { codeTtlMs: 1 });
    await post('/sendmailcode', { account_type: '3', email: 'ann@example.com', verifycode: '111111' });
    await new Promise((resolve) => setTimeout(resolve, 20));
    const r = await post('/password/retrieve', { account_type: '3', email: 'ann@example.com', password: 'new', verifycode: '111111' });
    assert.deepStrictEqual(r, { code: 1031, success: 0 });
  });

  await t.test('retrieval by e-mail sets the password; binding sets the phone', async () => {
    await post('/sendmailcode', { account_type: '3', email: 'ann@example.com', verifycode: '222222' });
    const r = await post('/password/retrieve', { account_type: '3', email: 'ann@example.com', password: 'new', verifycode: '222222' });
    assert.deepStrictEqual(r, { code: 1031, success: 1 });
    assert.strictEqual((await post('/login', { account_type: '1', kv_number: '123456', password: 'new' })).success, 1);

    await post('/verification', { account_type: '2', phonenum: '4413700000009', verifycode: '333333' });
    const bound = await post('/phonebind', { account_type: '2', phonenum: '13700000009', kv_number: '123456', verifycode: '333333' });
    assert.strictEqual(bound.code, 1051);
    assert.strictEqual(bound.success, 1);
    assert.strictEqual(bound.phonenum, '13700000009');
  });

  await t.test('account checks and the mailbox address', async () => {
    const rows = [[{ account_type: '4', nick_name: 'ann' }, 1], [{ account_type: '4', nick_name: 'zed' }, 0],
      [{ account_type: '3', email: 'ann@example.com' }, 1], [{ account_type: '2', phonenum: '13800000001' }, 1],
      [{ account_type: '2', phonenum: '13800000009' }, 0]];
    for (const [fields, success] of rows) {
      assert.deepStrictEqual(await post('/account/inspect', fields), { code: 1061, success }, JSON.stringify(fields));
    }
    assert.match((await post('/emailurl', { account_type: '3', email: 'ann@example.com' })).url, /^http:\/\/127\.0\.0\.1:\d+\/mailbox\?address=ann%40example\.com$/);
    await control('POST', '/account/options', { mailboxUrl: 'file:///etc/passwd' });
    assert.deepStrictEqual(await post('/emailurl', { account_type: '3', email: 'ann@example.com' }),
      { code: 3001, success: 1, url: 'file:///etc/passwd' });
  });

  await t.test('a QR code waits until scanned, then logs its user in once', async () => {
    const poll = async () => (await json(account, 'POST', '/QRLogin', { uniqCode: 'talvero_000001', type: 1 })).json;
    assert.notStrictEqual((await poll()).code, 1001);
    assert.strictEqual((await control('POST', '/account/qr', { uniqCode: 'talvero_000001', kv_number: 123456 })).status, 200);
    const r = await poll();
    assert.strictEqual(r.code, 1001);
    assert.strictEqual(r.success, 1);
    assert.strictEqual(r.kv_number, 123456);
    assert.notStrictEqual((await poll()).code, 1001);
  });

  await t.test('armed faults: error, not-json, hang, each for its count', async () => {
    const bad = await control('POST', '/account/fault', { path: '/login', mode: 'explode' });
    assert.strictEqual(bad.status, 400);
    await control('POST', '/account/fault', { path: '/login', mode: 'http-error', count: 2 });
    const login = body({ account_type: '1', kv_number: '123456', password: 'pw1' });
    assert.strictEqual((await request(account, 'POST', '/login', login)).status, 500);
    assert.strictEqual((await request(account, 'POST', '/login', login)).status, 500);
    assert.strictEqual((await request(account, 'POST', '/login', login)).status, 200);
    await control('POST', '/account/fault', { path: '/login', mode: 'not-json' });
    const notJson = await request(account, 'POST', '/login', login);
    assert.strictEqual(notJson.status, 200);
    assert.throws(() => JSON.parse(notJson.body.toString()));

    await control('POST', '/account/fault', { path: '/login', mode: 'hang' });
    const hung = await new Promise((resolve) => {
      const req = http.request({ host: '127.0.0.1', port: account, method: 'POST', path: '/login' }, () => resolve('answered'));
      req.setTimeout(300, () => { req.destroy(); resolve('no answer'); });
      req.on('error', () => {});
      req.end(JSON.stringify(login));
    });
    assert.strictEqual(hung, 'no answer');
    assert.strictEqual((await request(account, 'POST', '/login', login)).status, 200);
  });
});
