'use strict';
// The web server's pages and control path, the account server and the
// order-assistant servers.

const fs = require('fs');
const path = require('path');
const test = require('node:test');
const vm = require('vm');
const assert = require('node:assert');
const ioClient = require('socket.io-client');
const { startStandin, request, json } = require('./helpers');

test('web, account and assistant servers', async (t) => {
  const standin = await startStandin();
  const { web, account, assistant } = standin.ports;
  t.after(() => standin.stop());

  await t.test('recorded page calls read back, filtered by page, function and time', async () => {
    const calls = [
      { function: 'OutputMsg', args: ['[{}]', '1'], time: 1000 },
      { function: 'showType', args: [',ES', { Talvero: 'Talvero' }], time: 2000 },
    ];
    await json(web, 'POST', '/_standin/record', { page: '/Expresslive', url: 'http://x/Expresslive?l=zh-cn', calls });
    await json(web, 'POST', '/_standin/record', { page: '/wicket', calls: [{ function: 'delNews', args: [], time: 3000 }] });
    const all = (await json(web, 'GET', '/_standin/calls')).json.calls;
    assert.deepStrictEqual(all.map((c) => c.function), ['OutputMsg', 'showType', 'delNews']);
    assert.deepStrictEqual(all[1].args, calls[1].args);
    const live = (await json(web, 'GET', '/_standin/calls?page=/Expresslive&function=showType')).json.calls;
    assert.deepStrictEqual(live.map((c) => [c.page, c.time]), [['/Expresslive', 2000]]);
    assert.strictEqual((await json(web, 'GET', '/_standin/calls?since=2500')).json.calls.length, 1);
    await request(web, 'DELETE', '/_standin/calls');
    assert.strictEqual((await json(web, 'GET', '/_standin/calls')).json.calls.length, 0);
  });

  await t.test('with a recorder limit, pages loaded after it leave out calls with longer arguments', async () => {
    // The page's recorder in a sandbox: what it would send to the stand-in.
    const recorderCode = fs.readFileSync(path.join(__dirname, '..', 'public', 'recorder.js'), 'utf8');
    const sentCalls = (pageHtml) => {
      const setting = /<script>(var STANDIN_RECORDER = [^<]*)<\/script>/.exec(pageHtml);
      assert.ok(setting, 'the page carries the recorder setting');
      const sent = [];
      const window = { addEventListener() {} };
      const sandbox = {
        window, location: { pathname: '/Expresslive', href: 'http://x/Expresslive' },
        document: { documentElement: { getAttribute: () => '/Expresslive' } },
        setTimeout: (f) => f(),
        XMLHttpRequest: function () {
          this.open = () => {};
          this.setRequestHeader = () => {};
          this.send = (body) => { sent.push(...JSON.parse(body).calls); this.readyState = 4; this.onreadystatechange(); };
        },
      };
      vm.runInNewContext(setting[1].replace('var STANDIN_RECORDER', 'window.STANDIN_RECORDER') + ';\n' + recorderCode, sandbox);
      window.standinRecord('OutputMsg', ['x'.repeat(100), '1']);
      window.standinRecord('OutputMsg', ['x'.repeat(200), '1']);
      window.standinRecord('pageLoaded', []);
      return sent.map((c) => c.args.map(String).join('').length);
    };
    assert.deepStrictEqual(sentCalls((await request(web, 'GET', '/Expresslive')).body.toString()), [101, 201, 0]);
    assert.deepStrictEqual((await json(web, 'POST', '/_standin/recorder', { maxArgChars: 150 })).json, { maxArgChars: 150 });
    assert.deepStrictEqual(sentCalls((await request(web, 'GET', '/Expresslive')).body.toString()), [101, 0]);
    assert.strictEqual((await json(web, 'POST', '/_standin/recorder', { maxArgChars: -1 })).status, 400);
    await json(web, 'POST', '/_standin/reset');
    assert.deepStrictEqual((await json(web, 'GET', '/_standin/recorder')).json, { maxArgChars: 0 });
  });

  const pages = ['/Expresslive', '/Expresslive/collect', '/Ecrilicalendar/smallindex', '/Index/gg', '/minipage',
    '/app/minicalendar', '/app/miniquotation', '/aboutus', '/aboutus/professional', '/hangqing', '/Industry',
    '/Article', '/Index', '/minipage/pagetext', '/wicket', '/wicket/lefttanchuang', '/Cnzzwin/cnzzzhcn',
    '/submission/contribute', '/subscribe/index', '/trigger/index', '/trigger/order'];
  await t.test('a page shows the language its address asked for', async () => {
    const french = (await request(web, 'GET', '/Expresslive?l=fr-fr')).body.toString();
    assert.ok(french.includes('<html lang="fr-fr"') && french.includes('class="standin-language">fr-fr<'));
    const odd = (await request(web, 'GET', '/Expresslive?l=%3Cb%3E')).body.toString();
    assert.ok(odd.includes('<html lang="zh-CN"') && !odd.includes('standin-language"><'));
  });

  await t.test('every page answers and names itself for the recorder', async () => {
    for (const p of pages) {
      const r = await request(web, 'GET', p + '?l=zh-cn');
      assert.strictEqual(r.status, 200, p);
      assert.ok(r.body.toString().includes('data-standin-page="' + p + '"'), p);
    }
    assert.strictEqual((await request(web, 'GET', '/nothing')).status, 404);
  });

  const cookies = [
    ['/Cnzzwin/cnzzzhcn', ['CNZZDATA1256071001']],
    ['/Cnzzwin/cnzzidid', ['CNZZDATA1256071013']],
    ['/Index/gg', ['CNZZDATA1256070999', 'dyue']],
    ['/Article', ['dyue']],
  ];
  for (const [p, names] of cookies) {
    await t.test(p + ' sets ' + names.join(', '), async () => {
      const set = (await request(web, 'GET', p + '?l=zh-cn')).headers['set-cookie'] || [];
      assert.deepStrictEqual(set.map((c) => c.split('=')[0]), names);
    });
  }

  await t.test('section and side-panel pages carry links to this host, another host and a file', async () => {
    for (const p of ['/aboutus', '/Index', '/Index/gg']) {
      const html = (await request(web, 'GET', p + '?l=zh-cn')).body.toString();
      const href = (id) => (html.match(new RegExp('id="' + id + '" href="([^"]*)"')) || [])[1];
      assert.strictEqual(href('link-same'), '/minipage/pagetext?id=1&amp;l=zh-cn', p);
      assert.strictEqual(href('link-other'), 'http://localhost:' + web + '/aboutus?l=zh-cn', p);
      assert.strictEqual(href('link-file'), 'file:///etc/hostname', p);
    }
  });

  await t.test('pushed items come back in the live page, safely embedded', async () => {
    await json(web, 'POST', '/_standin/push', { item: { id: 7, ulq_news_type: 'Forex', title: '</script><b>x' } });
    const html = (await request(web, 'GET', '/Expresslive?l=zh-cn')).body.toString();
    assert.ok(!html.includes('</script><b>'));
    assert.ok(html.includes('\\u003c/script>\\u003cb>x'));
    const article = (await request(web, 'GET', '/minipage/pagetext?id=7&email=&lang=0')).body.toString();
    assert.ok(article.includes('&lt;/script&gt;&lt;b&gt;x'));
  });

  await t.test('the ticker seed lists matching items, newest first, framed', async () => {
    const items = [
      { id: 11, ulq_news_type: 'Forex', resource_webkey: 'Talvero' },
      { id: 12, ulq_news_type: 'Metal', resource_webkey: 'Talvero' },
      { id: 13, ulq_news_type: 'Forex', resource_webkey: 'other' },
      { id: 14, ulq_news_type: 'Forex', resource_webkey: 'Talvero' },
    ];
    await json(web, 'POST', '/_standin/push', { items });
    const subscribe = JSON.stringify({ experts: '["Talvero"]', lang: 0, newstype: '["Forex"]' });
    const r = await json(account, 'GET', '/gettoolnews?subscribe=' + encodeURIComponent(subscribe));
    assert.deepStrictEqual(r.json.dbres.map((row) => JSON.parse(row.json.slice(1, -1)).id), [14, 11]);
    assert.strictEqual((await json(account, 'GET', '/gettoolnews?subscribe=nonsense')).status, 400);
  });

  await t.test('a page sent elsewhere: redirected requests, and pages that leave by themselves', async () => {
    const away = 'http://localhost:' + web + '/wicket?l=zh-cn';
    assert.strictEqual((await json(web, 'POST', '/_standin/redirect', { path: '/wicket', to: away, times: 2 })).status, 200);
    const there = await request(web, 'GET', '/wicket?l=zh-cn', undefined, { Host: 'localhost:' + web });
    assert.strictEqual(there.status, 200); // the target itself is served, not sent round in a loop
    for (const expected of [302, 302, 200]) {
      const r = await request(web, 'GET', '/wicket?l=zh-cn');
      assert.strictEqual(r.status, expected);
      if (expected === 302) assert.strictEqual(r.headers.location, away);
    }
    await json(web, 'POST', '/_standin/redirect', { path: '/wicket', to: away, times: 5 });
    await json(web, 'POST', '/_standin/redirect', { path: '/wicket', times: 0 });
    assert.strictEqual((await request(web, 'GET', '/wicket?l=zh-cn')).status, 200);
    assert.strictEqual((await json(web, 'POST', '/_standin/redirect', { path: '/wicket', to: 'file:///etc/passwd' })).status, 400);

    const refresh = (await request(web, 'GET', '/leave?to=' + encodeURIComponent(away))).body.toString();
    assert.ok(refresh.includes('<meta http-equiv="refresh" content="0;url=' + away + '">'));
    const form = (await request(web, 'GET', '/leave?how=form&to=' + encodeURIComponent(away))).body.toString();
    assert.ok(form.includes('action="' + away + '"') && form.includes('.submit()'));
    assert.strictEqual((await request(web, 'GET', '/leave?to=javascript:x')).status, 400);
  });

  await t.test('page requests are logged with their query and time-zone cookie', async () => {
    await request(web, 'DELETE', '/_standin/requests');
    await request(web, 'GET', '/minipage?l=en-us', undefined, { Cookie: 'a=1; setLanguage=-8' });
    await request(web, 'GET', '/app/minicalendar?l=en-us');
    const logged = (await json(web, 'GET', '/_standin/requests?server=web')).json.requests;
    assert.deepStrictEqual(logged.map((q) => [q.path, q.query, q.cookie]),
      [['/minipage', '?l=en-us', '-8'], ['/app/minicalendar', '?l=en-us', null]]);
  });

  await t.test('saved subscriptions load again for the same user only', async () => {
    const order = JSON.stringify([{ image: 'http://x/a.png', lang: 0, source: 'a', title: 'A' }]);
    const saved = await json(account, 'POST', '/expertsubscribe', { subscribe: order, userid: '42' });
    assert.strictEqual(saved.status, 200);
    assert.deepStrictEqual((await json(account, 'GET', '/getexpertsubscribe?userid=42')).json, { dbres: [{ user_order: order }] });
    assert.deepStrictEqual((await json(account, 'GET', '/getexpertsubscribe?userid=43')).json, { dbres: [] });
    assert.strictEqual((await json(account, 'POST', '/expertsubscribe', { subscribe: 'x', userid: '42' })).status, 400);
    const logged = (await json(web, 'GET', '/_standin/requests?server=account')).json.requests;
    assert.ok(logged.some((q) => q.path === '/expertsubscribe' && JSON.parse(q.body).userid === '42'));
  });

  await t.test('preset rows load as given; no-dbres answers without rows', async () => {
    const rows = ['[{"source":"a"},{"source":"b"}]', '[{"source":"a"}]', 7];
    assert.strictEqual((await json(web, 'POST', '/_standin/account/subscriptions', { userid: '9', rows })).status, 200);
    assert.deepStrictEqual((await json(account, 'GET', '/getexpertsubscribe?userid=9')).json,
      { dbres: rows.map((order) => ({ user_order: order })) });
    assert.strictEqual((await json(web, 'POST', '/_standin/account/subscriptions', { userid: 9, rows })).status, 400);
    await json(web, 'POST', '/_standin/account/fault', { path: '/getexpertsubscribe', mode: 'no-dbres' });
    assert.deepStrictEqual((await json(account, 'GET', '/getexpertsubscribe?userid=9')).json, { result: 1 });
  });

  await t.test('late-as-arrived answers with the list as it stood when the request came', async () => {
    const before = JSON.stringify([{ image: 'http://x/a.png', lang: 0, source: 'a', title: 'A' }]);
    const after = JSON.stringify([{ image: 'http://x/b.png', lang: 0, source: 'b', title: 'B' }]);
    await json(web, 'POST', '/_standin/account/subscriptions', { userid: '11', rows: [before] });
    await json(web, 'POST', '/_standin/account/fault', { path: '/getexpertsubscribe', mode: 'late-as-arrived' });
    const started = Date.now();
    const load = json(account, 'GET', '/getexpertsubscribe?userid=11');
    await new Promise((resolve) => setTimeout(resolve, 300));
    // A save that arrives while the load's answer is on its way is not in that answer.
    assert.strictEqual((await json(account, 'POST', '/expertsubscribe', { subscribe: after, userid: '11' })).status, 200);
    assert.deepStrictEqual((await load).json, { dbres: [{ user_order: before }] });
    assert.ok(Date.now() - started >= 1900);
    assert.deepStrictEqual((await json(account, 'GET', '/getexpertsubscribe?userid=11')).json, { dbres: [{ user_order: after }] });
  });

  await t.test('an order-assistant server answers "login" with the next event', async () => {
    const socket = ioClient('http://127.0.0.1:' + assistant[3], { forceNew: true, reconnection: false });
    const reply = await new Promise((resolve, reject) => {
      socket.once('connect_error', reject);
      socket.once('connect', () => socket.emit('login', JSON.stringify({ kvnumber: '8001', type: 1 })));
      socket.once('login', resolve);
    });
    socket.close();
    const msg = JSON.parse(reply);
    assert.strictEqual(msg.type, 0);
    assert.match(msg.nowtime, /^\d{4}-\d\d-\d\d \d\d:\d\d$/);
    assert.match(msg.dbres[0].t_date, /^\d{4}-\d\d-\d\d$/);
    assert.match(msg.dbres[0].t_time, /^\d\d:\d\d$/);
    assert.ok(msg.dbres[0].country && msg.dbres[0].index_name);
    const logins = (await json(web, 'GET', '/_standin/requests?server=assistant')).json.requests;
    assert.deepStrictEqual(logins.map((q) => [q.index, JSON.parse(q.body).kvnumber]), [[3, '8001']]);
  });
});
