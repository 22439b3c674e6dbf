'use strict';
// Every mode of the update server answers as set.

const test = require('node:test');
const assert = require('node:assert');
const crypto = require('crypto');
const http = require('http');
const { startStandin, request, json } = require('./helpers');
const { signedMessage, HUGE_SIZE } = require('../lib/update');

const XML = '/soft/cn/update-win.xml';

function element(xml, name) {
  const m = new RegExp('<' + name + '>([^<]*)</' + name + '>').exec(xml);
  return m ? m[1] : null;
}

// Resolves with what arrived when nothing more came for `quietMs`.
function fetchUntilQuiet(port, urlPath, quietMs = 300) {
  return new Promise((resolve, reject) => {
    let status = 0;
    const chunks = [];
    let timer = null;
    const quiet = () => {
      clearTimeout(timer);
      timer = setTimeout(() => { req.destroy(); resolve({ status, body: Buffer.concat(chunks), ended: false }); }, quietMs);
    };
    const req = http.get({ host: '127.0.0.1', port, path: urlPath }, (res) => {
      status = res.statusCode;
      quiet();
      res.on('data', (c) => { chunks.push(c); quiet(); });
      res.on('end', () => { clearTimeout(timer); resolve({ status, body: Buffer.concat(chunks), ended: true }); });
    });
    req.on('error', (e) => (e.code === 'ECONNRESET' ? null : reject(e)));
    quiet();
  });
}

// Resolves with what arrived within `ms`, whether or not the answer has ended.
function fetchFor(port, urlPath, ms) {
  return new Promise((resolve, reject) => {
    let status = 0;
    let ended = false;
    const chunks = [];
    const req = http.get({ host: '127.0.0.1', port, path: urlPath }, (res) => {
      status = res.statusCode;
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => { ended = true; });
    });
    req.on('error', (e) => (e.code === 'ECONNRESET' ? null : reject(e)));
    setTimeout(() => { req.destroy(); resolve({ status, body: Buffer.concat(chunks), ended }); }, ms);
  });
}

test('update server', async (t) => {
  const standin = await startStandin();
  const { web, update, push } = standin.ports;
  t.after(() => standin.stop());

  const { publicKey, privateKey } = crypto.generateKeyPairSync('ed25519');
  const installer = Buffer.from('#!/bin/sh\ntouch "$HOME/installed"\n');
  // Signed for the version "newer" announces: that version bound to the installer's digest.
  const digest = crypto.createHash('sha256').update(installer).digest('hex');
  const message = (version) => Buffer.from('ULQ installer\n' + version + '\n' + digest + '\n');
  assert.deepStrictEqual(signedMessage('9.8.000001', installer), message('9.8.000001'));
  const signature = crypto.sign(null, message('9.8.000001'), privateKey);
  const set = await json(web, 'POST', '/_standin/update',
    { installer: installer.toString('base64'), signature: signature.toString('base64') });
  assert.strictEqual(set.json.installer_size, installer.length);

  const versions = [
    ['newer', '9.8.000001'],
    ['equal', '9.8.000000'],
    ['older', '9.7.000000'],
    ['short-version', '9.9'],
    ['two-part-version', '9.8'],
    ['no-version', null],
  ];
  for (const [mode, version] of versions) {
    await t.test(mode + ': the description names ' + version + ', the size and the push port', async () => {
      await json(web, 'POST', '/_standin/update', { mode });
      const res = await request(update, 'GET', XML);
      const xml = res.body.toString();
      assert.strictEqual(res.status, 200);
      assert.strictEqual(element(xml, 'Version'), version);
      assert.strictEqual(element(xml, 'Size'), String(installer.length));
      for (let i = 0; i < 13; i++) assert.strictEqual(element(xml, 'port' + i), String(push), 'port' + i);
    });
  }

  await t.test('the installer and its signature verify with the test key', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'newer' });
    const exe = await request(update, 'GET', '/setup.exe');
    const sig = await request(update, 'GET', '/setup.exe.sig');
    assert.deepStrictEqual(exe.body, installer);
    assert.strictEqual(sig.body.length, 64);
    assert.ok(crypto.verify(null, message('9.8.000001'), publicKey, sig.body));
    // The bytes alone are not what is signed.
    assert.ok(!crypto.verify(null, exe.body, publicKey, sig.body));
  });

  await t.test('without a test signature the stand-in signs for the version of the mode', async () => {
    const own = Buffer.from('#!/bin/sh\nexit 0\n');
    const status = await json(web, 'POST', '/_standin/update', { installer: own.toString('base64') });
    const key = crypto.createPublicKey({ key: Buffer.concat([Buffer.from('302a300506032b6570032100', 'hex'),
      Buffer.from(status.json.public_key, 'base64')]), format: 'der', type: 'spki' });
    for (const [mode, version] of [['newer', '9.8.000001'], ['older', '9.7.000000']]) {
      await json(web, 'POST', '/_standin/update', { mode });
      const sig = await request(update, 'GET', '/setup.exe.sig');
      assert.ok(crypto.verify(null, signedMessage(version, own), key, sig.body), mode);
    }
    await json(web, 'POST', '/_standin/update',
      { installer: installer.toString('base64'), signature: signature.toString('base64') });
  });

  await t.test('huge-size: a newer version declaring 2 000 000 000 bytes', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'huge-size' });
    const xml = (await request(update, 'GET', XML)).body.toString();
    assert.strictEqual(element(xml, 'Version'), '9.8.000001');
    assert.strictEqual(element(xml, 'Size'), String(HUGE_SIZE));
  });

  await t.test('no-size: no Size element, the installer sent without a length', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'no-size' });
    const xml = (await request(update, 'GET', XML)).body.toString();
    assert.strictEqual(element(xml, 'Version'), '9.8.000001');
    assert.strictEqual(element(xml, 'Size'), null);
    const r = await request(update, 'GET', '/setup.exe');
    assert.strictEqual(r.headers['content-length'], undefined);
    assert.deepStrictEqual(r.body, installer);
  });

  await t.test('installer-slow: the installer at the rate set', async () => {
    const big = Buffer.alloc(4000, 0x23);
    await json(web, 'POST', '/_standin/update', { mode: 'installer-slow', rate: 4000, installer: big.toString('base64') });
    const r = await fetchFor(update, '/setup.exe', 450);
    assert.strictEqual(r.ended, false);
    assert.ok(r.body.length >= 800 && r.body.length <= 2400, 'bytes so far: ' + r.body.length);
    const whole = await request(update, 'GET', '/setup.exe');
    assert.deepStrictEqual(whole.body, big);
    await json(web, 'POST', '/_standin/update',
      { installer: installer.toString('base64'), signature: signature.toString('base64') });
  });

  const bad = [
    ['no-xml', XML, (r) => r.status === 200 && r.body.length === 0],
    ['not-xml', XML, (r) => r.status === 200 && r.body.length > 0 && !r.body.toString().includes('<')],
    ['no-ports', XML, (r) => r.status === 200 && element(r.body.toString(), 'Size') === '100117' &&
      !r.body.toString().includes('<port')],
    ['http-error', XML, (r) => r.status === 500],
    ['wrong-size', XML, (r) => element(r.body.toString(), 'Size') === String(installer.length + 1) &&
      element(r.body.toString(), 'Version') === '9.8.000001'],
    ['bad-signature', '/setup.exe.sig', (r) => r.status === 200 && r.body.length === 64 &&
      !crypto.verify(null, installer, publicKey, r.body)],
    ['no-signature', '/setup.exe.sig', (r) => r.status === 404],
    ['installer-http-error', '/setup.exe', (r) => r.status === 500],
  ];
  for (const [mode, urlPath, ok] of bad) {
    await t.test(mode + ': ' + urlPath + ' answers the bad case', async () => {
      await json(web, 'POST', '/_standin/update', { mode });
      assert.ok(ok(await request(update, 'GET', urlPath)));
    });
  }

  await t.test('hang: the description never comes', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'hang' });
    const r = await fetchUntilQuiet(update, XML);
    assert.strictEqual(r.ended, false);
    assert.strictEqual(r.body.length, 0);
  });

  await t.test('drip: one byte a second, the whole length announced', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'drip' });
    const r = await fetchFor(update, XML, 1500);
    assert.strictEqual(r.status, 200);
    assert.strictEqual(r.ended, false);
    assert.ok(r.body.length >= 1 && r.body.length <= 3, 'bytes so far: ' + r.body.length);
  });

  await t.test('oversize: a well-formed description past 1 MiB, sent without a length', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'oversize' });
    const r = await request(update, 'GET', XML);
    assert.strictEqual(r.headers['content-length'], undefined);
    assert.ok(r.body.length > 1024 * 1024);
    assert.strictEqual(element(r.body.toString(), 'Version'), '9.8.000001');
    assert.ok(r.body.toString().trimEnd().endsWith('</update>'));
  });

  await t.test('installer-oversize: more bytes than the description declares', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'installer-oversize' });
    const size = Number(element((await request(update, 'GET', XML)).body.toString(), 'Size'));
    const r = await request(update, 'GET', '/setup.exe');
    assert.strictEqual(size, installer.length);
    assert.ok(r.body.length > size);
    assert.strictEqual(Number(r.headers['content-length']), r.body.length);
  });

  await t.test('installer-drip: the installer one byte a second', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'installer-drip' });
    const r = await fetchFor(update, '/setup.exe', 1500);
    assert.strictEqual(r.ended, false);
    assert.ok(r.body.length >= 1 && r.body.length <= 3);
  });

  await t.test('redirect: the description answers 302 with a Location', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'redirect' });
    const r = await request(update, 'GET', XML);
    assert.strictEqual(r.status, 302);
    assert.strictEqual(r.headers.location, '/soft/cn/moved.xml');
  });

  await t.test('no-reply: every update path closes without an answer', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'no-reply' });
    for (const urlPath of [XML, '/setup.exe', '/setup.exe.sig']) {
      await assert.rejects(request(update, 'GET', urlPath), /socket hang up|ECONNRESET/, urlPath);
    }
  });

  await t.test('installer-hang: half of the installer, then nothing', async () => {
    await json(web, 'POST', '/_standin/update', { mode: 'installer-hang' });
    const r = await fetchUntilQuiet(update, '/setup.exe');
    assert.strictEqual(r.status, 200);
    assert.strictEqual(r.ended, false);
    assert.ok(r.body.length > 0 && r.body.length < installer.length);
  });

  await t.test('an unknown mode is refused and the mode stays', async () => {
    const r = await json(web, 'POST', '/_standin/update', { mode: 'sideways' });
    assert.strictEqual(r.status, 409);
    assert.strictEqual((await json(web, 'GET', '/_standin/update')).json.mode, 'installer-hang');
  });

  await t.test('the requests that reached the update server are listed', async () => {
    const r = await json(web, 'GET', '/_standin/requests?server=update');
    assert.ok(r.json.requests.some((q) => q.path === '/setup.exe.sig'));
  });
});
