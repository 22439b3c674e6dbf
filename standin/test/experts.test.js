'use strict';
// The experts: the account server's list per language, the pictures on the
// news web server and the column page that records what reached it.

const test = require('node:test');
const assert = require('node:assert');
const http = require('http');
const { startStandin, request, json, until } = require('./helpers');

test('experts', async (t) => {
  const standin = await startStandin();
  const { web, account } = standin.ports;
  t.after(() => standin.stop());

  await t.test('each language area has its own rows, fields as strings and numbers', async () => {
    const chinese = (await json(account, 'GET', '/news/expertsort?lang=0')).json.dbres;
    assert.ok(chinese.length >= 5);
    assert.ok(chinese.every((r) => r.lnumber === 0 || r.lnumber === '0'));
    assert.ok(chinese.some((r) => typeof r.subdefault === 'number'));
    assert.ok(chinese.some((r) => typeof r.subdefault === 'string'));
    assert.ok(chinese.some((r) => r.subdefault === ''), 'a row the clients drop');
    assert.ok(chinese.some((r) => r.sub === '1'));
    assert.ok(chinese.some((r) => r.flag === '1,3') && chinese.some((r) => r.flag === '10'));
    assert.ok(chinese.some((r) => r.source.includes('&')));
    const english = (await json(account, 'GET', '/news/expertsort?lang=1')).json.dbres;
    assert.ok(english.length > 0 && english.every((r) => String(r.lnumber) === '1'));
    assert.deepStrictEqual((await json(account, 'GET', '/news/expertsort?lang=x')).json.dbres, []);
    assert.deepStrictEqual((await json(account, 'GET', '/news/expertsort?lang=13')).json.dbres, []);
  });

  await t.test('pictures are small PNGs on the web server; unknown ones are not found', async () => {
    const row = (await json(account, 'GET', '/news/expertsort?lang=0')).json.dbres.find((r) => r.source.includes('&'));
    for (const path of [row.image_min, row.image]) {
      const r = await request(web, 'GET', '/' + path);
      assert.strictEqual(r.status, 200, path);
      assert.strictEqual(r.headers['content-type'], 'image/png');
      assert.deepStrictEqual([...r.body.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
      assert.ok(r.body.length < 20000);
    }
    assert.strictEqual((await request(web, 'GET', '/uploads/experts/nobody_min.png')).status, 404);
  });

  await t.test('the list faults: a huge list with and without a length, long ones under 1 MiB', async () => {
    const arm = (mode) => json(web, 'POST', '/_standin/account/fault', { path: '/news/expertsort', mode });
    for (const [mode, experts, sized] of [['huge-list', 20000, true], ['huge-list-unsized', 20000, false],
      ['long-list', 3500, true], ['list-300', 300, true]]) {
      assert.strictEqual((await arm(mode)).status, 200, mode);
      const r = await request(account, 'GET', '/news/expertsort?lang=4');
      assert.strictEqual(r.status, 200, mode);
      assert.strictEqual(r.headers['content-length'] !== undefined, sized, mode);
      if (mode === 'long-list' || mode === 'list-300') assert.ok(r.body.length < 1024 * 1024, mode);
      else assert.ok(r.body.length > 4 * 1024 * 1024, mode);
      const rows = JSON.parse(r.body.toString('utf8')).dbres;
      assert.strictEqual(rows.length, experts, mode);
      assert.ok(rows.every((row) => row.lnumber === 4 && row.source && row.title && row.subdefault !== ''), mode);
      assert.strictEqual(new Set(rows.map((row) => row.source)).size, experts, mode);
      assert.strictEqual((await request(web, 'GET', '/' + rows[experts - 1].image_min)).status, 200, mode);
    }
    assert.strictEqual((await request(web, 'GET', '/uploads/experts/bulk_x_min.png')).status, 404);
    // Disarmed after one: the usual list again.
    assert.ok((await json(account, 'GET', '/news/expertsort?lang=4')).json.dbres.length < 10);
  });

  await t.test('a request the client gives up on is recorded as ended by it', async () => {
    await request(web, 'DELETE', '/_standin/requests');
    await json(web, 'POST', '/_standin/account/fault', { path: '/news/expertsort', mode: 'hang' });
    const req = http.get({ host: '127.0.0.1', port: account, path: '/news/expertsort?lang=1' });
    req.on('error', () => {});
    await until(async () => (await json(web, 'GET', '/_standin/requests?server=account')).json.requests.length === 1,
      'the hanging request');
    req.destroy();
    const seen = await until(async () => {
      const r = (await json(web, 'GET', '/_standin/requests?server=account')).json.requests[0];
      return r.endedByClient ? r : null;
    }, 'the end of the request');
    assert.strictEqual(seen.query, '?lang=1');
    await json(account, 'GET', '/news/expertsort?lang=1');
    const answered = (await json(web, 'GET', '/_standin/requests?server=account')).json.requests[1];
    assert.strictEqual(answered.endedByClient, undefined);
    // An answer that went out whole carries its time; one the client gave up on has none.
    assert.ok(answered.answered >= answered.time);
    assert.strictEqual(seen.answered, undefined);
  });

  await t.test('a dripping picture or list: head and length at once, then one byte a second', async () => {
    // What arrives of an answer within `ms`: its status, announced length and bytes.
    const partly = (port, path, ms) => new Promise((resolve, reject) => {
      const req = http.get({ host: '127.0.0.1', port, path }, (res) => {
        let bytes = 0;
        res.on('data', (c) => { bytes += c.length; });
        setTimeout(() => {
          req.destroy();
          resolve({ status: res.statusCode, length: Number(res.headers['content-length']), bytes });
        }, ms);
      });
      req.on('error', (e) => (req.destroyed ? undefined : reject(e)));
    });
    const picture = '/uploads/experts/li_na_min.png';
    const whole = (await request(web, 'GET', picture)).body.length;
    assert.deepStrictEqual((await json(web, 'POST', '/_standin/web/drip', { path: picture, times: 2 })).json,
      { path: picture, times: 2 });
    for (let i = 0; i < 2; i += 1) {
      const r = await partly(web, picture, 1600);
      assert.strictEqual(r.status, 200);
      assert.strictEqual(r.length, whole);
      assert.ok(r.bytes >= 1 && r.bytes <= 2, String(r.bytes));
    }
    // Used up: whole at once again; the other pictures never dripped.
    assert.strictEqual((await request(web, 'GET', picture)).body.length, whole);
    assert.strictEqual((await json(web, 'POST', '/_standin/web/drip', { path: 'nope' })).status, 400);

    await json(web, 'POST', '/_standin/account/fault', { path: '/news/expertsort', mode: 'drip' });
    const list = await partly(account, '/news/expertsort?lang=4', 1600);
    assert.strictEqual(list.status, 200);
    assert.ok(list.length > 100 && list.bytes >= 1 && list.bytes <= 2, JSON.stringify(list));
    assert.ok((await json(account, 'GET', '/news/expertsort?lang=4')).json.dbres.length > 0);
  });

  await t.test('the column page records its query and the "setLanguage" cookie', async () => {
    await request(web, 'DELETE', '/_standin/requests');
    const query = '?resource_web=gold%26silver&l=zh-cn&lang=0&userId=7';
    const r = await request(web, 'GET', '/subscribe/index' + query, undefined, { Cookie: 'setLanguage=-1' });
    assert.strictEqual(r.status, 200);
    assert.ok(r.body.toString().includes('gold&amp;silver'));
    const seen = (await json(web, 'GET', '/_standin/requests?server=web')).json.requests;
    assert.deepStrictEqual(seen.map((s) => [s.path, s.query, s.cookie]), [['/subscribe/index', query, '-1']]);
    await request(web, 'GET', '/subscribe/index?resource_web=a');
    const second = (await json(web, 'GET', '/_standin/requests?server=web')).json.requests[1];
    assert.strictEqual(second.cookie, null);
  });
});
