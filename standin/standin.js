#!/usr/bin/env node
'use strict';
// The stand-in service: every remote server of the news service on
// 127.0.0.1, for tests and the demo.
//
//   node standin.js [--ports default|auto] [--config-out FILE] [--demo] [--stdin-lifeline]
//
// The first line on standard output is one JSON object with every port.
// With --config-out the service-address file for the clients (ULQ_SERVICES)
// is written before that line. --stdin-lifeline ends the service when its
// standard input closes, so a test that dies leaves no server behind.

const fs = require('fs');
const path = require('path');
const { Store } = require('./lib/store');
const { ItemFactory } = require('./lib/items');
const { PushServer } = require('./lib/push');
const { UpdateServer } = require('./lib/update');
const { AccountServer } = require('./lib/account');
const { AssistantServers } = require('./lib/assistant');
const { WebServer } = require('./lib/web');
const { Control } = require('./lib/control');
const { DEFAULT_PORTS, STATISTICS_SITES, STATISTICS_FIXED_SITE } = require('./lib/config');

function usage(message) {
  process.stderr.write('standin: ' + message + '\n' +
    'usage: node standin.js [--ports default|auto] [--config-out FILE] [--demo] [--stdin-lifeline]\n');
  process.exit(2);
}

function parseArgs(argv) {
  const opts = { ports: 'default', configOut: null, demo: false, lifeline: false };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--ports') {
      opts.ports = argv[++i];
      if (opts.ports !== 'default' && opts.ports !== 'auto') usage('--ports takes "default" or "auto"');
    } else if (a === '--config-out') {
      opts.configOut = argv[++i];
      if (!opts.configOut) usage('--config-out needs a file name');
    } else if (a === '--demo') {
      opts.demo = true;
    } else if (a === '--stdin-lifeline') {
      opts.lifeline = true;
    } else {
      usage('unknown argument "' + a + '"');
    }
  }
  return opts;
}

// The [services] file that the clients read; values are quoted because
// several hold commas.
function servicesIni(ports) {
  const base = (port) => 'http://127.0.0.1:' + port;
  const values = {
    newsWebHost: '127.0.0.1:' + ports.web,
    accountServer: base(ports.account),
    updateServer: base(ports.update),
    pushServerHost: '127.0.0.1',
    assistantServers: ports.assistant.map(base).join(','),
    contributionServer: base(ports.web),
    productSite: base(ports.web),
    statisticsSites: STATISTICS_SITES.join(','),
    statisticsFixedSite: String(STATISTICS_FIXED_SITE),
  };
  return '[services]\n' + Object.entries(values).map(([k, v]) => k + '="' + v + '"').join('\n') + '\n';
}

function writeAtomically(file, text) {
  const tmp = path.join(path.dirname(file), '.' + path.basename(file) + '.' + process.pid + '.tmp');
  fs.writeFileSync(tmp, text);
  fs.renameSync(tmp, file);
}

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  const auto = opts.ports === 'auto';
  const want = (port) => (auto ? 0 : port);

  const store = new Store();
  const factory = new ItemFactory();
  const push = new PushServer(store, factory);
  const update = new UpdateServer(store, () => push.port);
  const account = new AccountServer(store);
  const assistant = new AssistantServers(store);
  let ports = null;
  let web = null;
  const control = new Control({ store, push, update, account, assistant, ports: () => ports, web: () => web });
  web = new WebServer(store, control);

  try {
    ports = {
      web: await web.start(want(DEFAULT_PORTS.web)),
      account: await account.start(want(DEFAULT_PORTS.account)),
      update: await update.start(want(DEFAULT_PORTS.update)),
      push: await push.start(want(DEFAULT_PORTS.push)),
      assistant: await assistant.start(DEFAULT_PORTS.assistant.map(want)),
    };
  } catch (err) {
    process.stderr.write('standin: cannot listen: ' + err.message +
      (err.code === 'EADDRINUSE' ? ' (another stand-in running? try --ports auto)' : '') + '\n');
    process.exit(1);
  }
  ports.control = ports.web;
  ports.pid = process.pid;

  if (opts.configOut) {
    const file = path.resolve(opts.configOut);
    writeAtomically(file, servicesIni(ports));
    ports.config = file;
  }
  if (opts.demo) push.startDemo();
  process.stdout.write(JSON.stringify(ports) + '\n');

  let stopping = false;
  const stop = async () => {
    if (stopping) return;
    stopping = true;
    push.stopDemo();
    push.cancelBurst();
    await Promise.all([web.stop(), account.stop(), update.stop(), push.stop(), assistant.stop()]);
    process.exit(0);
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  if (opts.lifeline) {
    process.stdin.on('end', stop);
    process.stdin.on('error', stop);
    process.stdin.resume();
  }
}

main();
