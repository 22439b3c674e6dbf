'use strict';
// The article and expert pages' bridge buttons and the account server's article report.

const test = require('node:test');
const assert = require('node:assert');
const { startStandin, request, json } = require('./helpers');

function buttons(html) {
  const out = {};
  const re = /<button type="button" id="([^"]*)" data-call="([^"]*)" data-args="([^"]*)">/g;
  let m;
  while ((m = re.exec(html)) !== null) {
    out[m[1]] = { call: m[2], args: JSON.parse(m[3].replace(/&quot;/g, '"').replace(/&amp;/g, '&')) };
  }
  return out;
}

test('article pages and reports', async (t) => {
  const standin = await startStandin();
  const { web, account } = standin.ports;
  t.after(() => standin.stop());

  await t.test('an article page: heading, links, and the three bridge calls', async () => {
    await json(web, 'POST', '/_standin/push', { item: { id: 41, ulq_news_type: 'Forex', title: '美元走强', resource_webkey: 'expert_a' } });
    const html = (await request(web, 'GET', '/minipage/pagetext?id=41&email=&lang=en-us&l=en-us')).body.toString();
    assert.match(html, /<div class="content new_content"><h2>美元走强<\/h2>/);
    assert.match(html, /id="link-same" href="\/minipage\/pagetext\?id=1&amp;l=zh-cn"/);
    assert.match(html, /id="link-other" href="http:\/\/localhost:\d+\/aboutus\?l=zh-cn"/);
    assert.deepStrictEqual(buttons(html), {
      'button-report': { call: 'onbutton7complaintCliked', args: [] },
      'button-source': { call: 'showsourceWindow', args: ['expert_a'] },
      'button-related': { call: 'jsCallContentWidget', args: ['1', 'en-us'] },
    });
    const chosen = (await request(web, 'GET', '/minipage/pagetext?id=9&source=a%22b&related=77')).body.toString();
    assert.deepStrictEqual(buttons(chosen)['button-source'].args, ['a"b']);
    assert.deepStrictEqual(buttons(chosen)['button-related'].args, ['77', 'zh-cn']);
  });

  await t.test("an expert page asks for the expert's newest article in the page's language", async () => {
    const html = (await request(web, 'GET', '/subscribe/index?resource_web=expert_a&l=ja-jp&lang=6')).body.toString();
    assert.deepStrictEqual(buttons(html)['button-article'], { call: 'jsCallContentWidget', args: ['41', 'ja-jp'] });
    const none = (await request(web, 'GET', '/subscribe/index?resource_web=nobody&l=zh-cn')).body.toString();
    assert.deepStrictEqual(buttons(none)['button-article'].args, ['1', 'zh-cn']);
  });

  const report = (value) => '/articlereport?report=' + encodeURIComponent(value);
  const shapes = [
    ['a report', '{"newsid":12345,"reportarray":"[1,0,0,0,0,0,0,1]"}', 200],
    ['an id past 2^53', '{"newsid":9007199254740993,"reportarray":"[0,0,0,0,0,0,0,0]"}', 200],
    ['members swapped', '{"reportarray":"[1,0,0,0,0,0,0,1]","newsid":1}', 400],
    ['id as text', '{"newsid":"1","reportarray":"[1,0,0,0,0,0,0,1]"}', 400],
    ['array not as text', '{"newsid":1,"reportarray":[1,0,0,0,0,0,0,1]}', 400],
    ['seven boxes', '{"newsid":1,"reportarray":"[1,0,0,0,0,0,0]"}', 400],
    ['a box of 2', '{"newsid":1,"reportarray":"[2,0,0,0,0,0,0,0]"}', 400],
    ['not JSON', 'x', 400],
  ];
  for (const [name, value, status] of shapes) {
    await t.test('report: ' + name + ' → ' + status, async () => {
      const r = await request(account, 'GET', report(value));
      assert.strictEqual(r.status, status);
      if (status === 200) assert.deepStrictEqual(JSON.parse(r.body.toString()), { success: 1 });
    });
  }

  await t.test('reports are recorded with their raw query', async () => {
    const recorded = (await json(web, 'GET', '/_standin/requests?server=account')).json.requests
      .filter((r) => r.path === '/articlereport');
    assert.ok(recorded.some((r) => decodeURIComponent(r.query).includes('"newsid":9007199254740993,')));
  });

  await t.test('a refusal switch answers {"success":0}, then reports are taken again', async () => {
    const good = report('{"newsid":1,"reportarray":"[1,0,0,0,0,0,0,0]"}');
    assert.strictEqual((await json(web, 'POST', '/_standin/account/fault', { path: '/articlereport', mode: 'success-0' })).status, 200);
    assert.deepStrictEqual((await json(account, 'GET', good)).json, { success: 0 });
    assert.deepStrictEqual((await json(account, 'GET', good)).json, { success: 1 });
  });
});
