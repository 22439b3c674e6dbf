'use strict';
// The order-assistant servers' control paths: messages sent to the clients,
// clients and logins per server, and one server stopped and started again.

const test = require('node:test');
const assert = require('node:assert');
const ioClient = require('socket.io-client');
const { startStandin, json, until } = require('./helpers');

test('order-assistant control paths', async (t) => {
  const standin = await startStandin();
  const { web, assistant } = standin.ports;
  const status = async () => (await json(web, 'GET', '/_standin/assistant')).json.servers;

  // A client that logs in after every connection, as the assistant's page does.
  const received = [];
  const socket = ioClient('http://127.0.0.1:' + assistant[5], { forceNew: true, reconnectionDelay: 50, reconnectionDelayMax: 100 });
  socket.on('connect', () => socket.emit('login', JSON.stringify({ kvnumber: 'a"b\\c', type: 1 })));
  socket.on('login', (data) => received.push(['login', data]));
  socket.on('EcoSignal', (data) => received.push(['EcoSignal', data]));
  t.after(async () => {
    socket.close();
    await standin.stop();
  });

  await t.test('clients and logins per server', async () => {
    await until(async () => (await status())[5].logins.length === 1, 'the login');
    // The server answers the login with its announcement; later messages come after it.
    await until(() => received.length === 1, 'the announcement', 10000);
    assert.strictEqual(received[0][0], 'login');
    assert.strictEqual(JSON.parse(received[0][1]).type, 0);
    const servers = await status();
    assert.strictEqual(servers.length, 13);
    assert.strictEqual(servers[5].clients, 1);
    assert.strictEqual(servers[5].port, assistant[5]);
    assert.deepStrictEqual(JSON.parse(servers[5].logins[0]), { kvnumber: 'a"b\\c', type: 1 });
    assert.strictEqual(servers[4].clients, 0);
  });

  await t.test('objects go out as JSON text, texts as given', async () => {
    received.length = 0;
    const release = { type: 1, dbres: [{ real_value: 1.5, eventname: 'NFP' }] };
    const sent = await json(web, 'POST', '/_standin/assistant/emit', { index: 5, event: 'EcoSignal', data: release });
    assert.strictEqual(sent.status, 200);
    assert.strictEqual(sent.json.clients, 1);
    await json(web, 'POST', '/_standin/assistant/emit', { index: 5, event: 'login', data: '{not json' });
    await until(() => received.length === 2, 'both messages', 10000);
    assert.deepStrictEqual(received, [['EcoSignal', JSON.stringify(release)], ['login', '{not json']]);
  });

  await t.test('bad calls are refused', async () => {
    assert.strictEqual((await json(web, 'POST', '/_standin/assistant/emit', { index: 13, event: 'login', data: 'x' })).status, 400);
    assert.strictEqual((await json(web, 'POST', '/_standin/assistant/emit', { index: 0, event: 'push', data: 'x' })).status, 400);
    assert.strictEqual((await json(web, 'POST', '/_standin/assistant/emit', { index: 0, event: 'login' })).status, 400);
  });

  await t.test('a stopped server drops its clients, which log in again after its start', async () => {
    const stopped = await json(web, 'POST', '/_standin/assistant/stop', { index: 5 });
    assert.deepStrictEqual(stopped.json, { index: 5, running: false });
    await until(() => !socket.connected, 'the client to notice');
    assert.strictEqual((await status())[5].running, false);
    const started = await json(web, 'POST', '/_standin/assistant/start', { index: 5 });
    assert.strictEqual(started.json.port, assistant[5]);
    await until(async () => (await status())[5].logins.length === 2, 'the second login', 10000);
    assert.strictEqual((await status())[5].clients, 1);
  });
});
