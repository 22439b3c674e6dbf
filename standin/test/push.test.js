'use strict';
// The push server as the listener's socket.io 1.x client sees it.

const test = require('node:test');
const assert = require('node:assert');
const ioClient = require('socket.io-client');
const { startStandin, json, until } = require('./helpers');

async function connectClient(port) {
  const socket = ioClient('http://127.0.0.1:' + port, { forceNew: true, reconnectionDelay: 100, reconnectionDelayMax: 200 });
  const received = [];
  socket.on('pushToWebClient', (...args) => received.push(args));
  await new Promise((resolve, reject) => {
    socket.once('connect', resolve);
    socket.once('connect_error', reject);
  });
  return { socket, received };
}

test('push server', async (t) => {
  const standin = await startStandin();
  const { web, push } = standin.ports;
  const client = await connectClient(push);
  t.after(async () => { client.socket.close(); await standin.stop(); });

  await t.test('an item arrives as one text: its JSON with one extra character at each end', async () => {
    const item = { ulq_news_type: 'ES', resource_webkey: 'Talvero', star: 5, title: "it's \\ <b>" };
    const reply = await json(web, 'POST', '/_standin/push', { item });
    assert.strictEqual(reply.status, 200);
    const [sent] = reply.json.sent;
    await until(() => client.received.length === 1, 'the item');
    assert.deepStrictEqual(client.received[0], [sent]);
    assert.strictEqual(typeof sent, 'string');
    assert.deepStrictEqual(JSON.parse(sent.slice(1, -1)), item);
  });

  await t.test('a text is sent exactly as given, line breaks and all', async () => {
    client.received.length = 0;
    const raw = '[{"title":"a\r\nb\nc"}]';
    await json(web, 'POST', '/_standin/push', { items: [raw, raw + 'x'] });
    await until(() => client.received.length === 2, 'two texts');
    assert.deepStrictEqual(client.received, [[raw], [raw + 'x']]);
  });

  await t.test('a burst arrives complete, in order, numbered and time-stamped', async () => {
    client.received.length = 0;
    const before = Date.now();
    const reply = await json(web, 'POST', '/_standin/burst', { count: 300 });
    const first = reply.json.first_seq;
    await until(() => client.received.length === 300, '300 items');
    const items = client.received.map(([text]) => JSON.parse(text.slice(1, -1)));
    assert.deepStrictEqual(items.map((i) => i.seq), Array.from({ length: 300 }, (_, k) => first + k));
    for (const i of items) {
      assert.ok(i.emit_ms >= before && i.emit_ms <= Date.now(), 'emit_ms is the emit time');
      assert.strictEqual(i.ulq_news_type, 'Talvero');
    }
  });

  await t.test('a paced burst takes the template and reports its progress', async () => {
    client.received.length = 0;
    await json(web, 'POST', '/_standin/burst', { count: 5, rate: 100, template: { ulq_news_type: 'Forex', importance: 1 } });
    await until(async () => !(await json(web, 'GET', '/_standin/burst')).json.running, 'the burst to end');
    assert.strictEqual(client.received.length, 5);
    const item = JSON.parse(client.received[4][0].slice(1, -1));
    assert.strictEqual(item.ulq_news_type, 'Forex');
    assert.strictEqual(item.importance, 1);
  });

  await t.test('a flood sends numbered items for its time, as fast as the client takes them', async () => {
    client.received.length = 0;
    const title = 'x'.repeat(60 * 1024);
    const reply = await json(web, 'POST', '/_standin/flood', { durationMs: 1000, template: { title } });
    assert.strictEqual(reply.status, 200);
    assert.strictEqual(reply.json.duration_ms, 1000);
    const first = reply.json.first_seq;
    const status = await until(async () => {
      const s = (await json(web, 'GET', '/_standin/burst')).json;
      return !s.running && s;
    }, 'the flood to end');
    assert.ok(status.elapsed_ms >= 1000, 'ran its time');
    await until(() => client.received.length === status.sent, 'every item sent', 30000);
    assert.ok(status.sent > 0);
    const items = client.received.map(([text]) => JSON.parse(text.slice(1, -1)));
    assert.deepStrictEqual(items.map((i) => i.seq), Array.from({ length: status.sent }, (_, k) => first + k));
    assert.ok(items.every((i) => i.title === title));
    assert.strictEqual((await json(web, 'POST', '/_standin/flood', { durationMs: 0 })).status, 400);
  });

  await t.test('stopped and started again, the server takes the client back', async () => {
    assert.strictEqual((await json(web, 'GET', '/_standin/push')).json.clients, 1);
    await json(web, 'POST', '/_standin/push/stop');
    await until(() => !client.socket.connected, 'the disconnect');
    await json(web, 'POST', '/_standin/push/start');
    await until(async () => (await json(web, 'GET', '/_standin/push')).json.clients === 1, 'the reconnect', 10000);
    client.received.length = 0;
    await json(web, 'POST', '/_standin/push', { item: { id: 1 } });
    await until(() => client.received.length === 1, 'an item after the reconnect');
  });
});
