'use strict';
// Starts a stand-in on free ports for one test file and talks to it.

const { spawn } = require('child_process');
const http = require('http');
const path = require('path');
const readline = require('readline');

async function startStandin() {
  const child = spawn(process.execPath, [path.join(__dirname, '..', 'standin.js'), '--ports', 'auto', '--stdin-lifeline'],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: child.stdout });
  // A loaded machine may take a while; a stand-in that never answers is ended, or the test file
  // would wait for it for ever.
  const ports = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      reject(new Error('stand-in printed no ports within 30 s'));
    }, 30000);
    lines.once('line', (line) => { clearTimeout(timer); resolve(JSON.parse(line)); });
    child.once('exit', (code) => reject(new Error('stand-in ended early with ' + code)));
  });
  const stop = () => new Promise((resolve) => {
    child.once('exit', resolve);
    child.kill('SIGTERM');
  });
  return { ports, child, stop };
}

function request(port, method, urlPath, body, headers = {}) {
  return new Promise((resolve, reject) => {
    const data = body === undefined ? null : Buffer.from(typeof body === 'string' ? body : JSON.stringify(body));
    const req = http.request({ host: '127.0.0.1', port, method, path: urlPath, headers: Object.assign(
      data ? { 'Content-Type': 'application/json', 'Content-Length': data.length } : {}, headers) }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      res.on('error', reject);
    });
    req.on('error', reject);
    if (data) req.write(data);
    req.end();
  });
}

async function json(port, method, urlPath, body) {
  const res = await request(port, method, urlPath, body);
  return { status: res.status, json: JSON.parse(res.body.toString('utf8')) };
}

function until(predicate, what, timeoutMs = 5000) {
  return new Promise((resolve, reject) => {
    const start = Date.now();
    const poll = async () => {
      try {
        const v = await predicate();
        if (v) return resolve(v);
      } catch (e) { /* not yet */ }
      if (Date.now() - start > timeoutMs) return reject(new Error('timed out waiting for ' + what));
      setTimeout(poll, 20);
    };
    poll();
  });
}

module.exports = { startStandin, request, json, until };
