'use strict';
// The experts: the account server's list per language, the pictures on the
// news web server and the column page that records what reached it.

const test = require('node:test');
const assert = require('node:assert');
const { startStandin, request, json } = require('./helpers');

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
