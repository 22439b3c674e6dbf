'use strict';
// Fixed values the stand-in shares with the clients' compiled-in defaults.

const DEFAULT_PORTS = {
  web: 18080,
  account: 7022,
  update: 18082,
  push: 18083,
  assistant: Array.from({ length: 13 }, (_, i) => 10099 + i),
};

// Site numbers of the statistics cookies ("CNZZDATA" + number): one per
// language index, and the fixed one of the side panel.
const STATISTICS_SITES = Array.from({ length: 13 }, (_, i) => 1256071001 + i);
const STATISTICS_FIXED_SITE = 1256070999;

// Statistics page paths per language index, as the clients build them.
const STATISTICS_PATHS = ['/cnzzzhcn', '/cnzzenus', '/cnzzzhtw', '/cnzzruru', '/cnzzfrfr', '/cnzzeses',
  '/cnzzjajp', '/cnzzkokr', '/cnzzitit', '/cnzzdede', '/cnzzptbr', '/cnzzmsmy', '/cnzzidid'];

module.exports = { DEFAULT_PORTS, STATISTICS_SITES, STATISTICS_FIXED_SITE, STATISTICS_PATHS };
