'use strict';
// Wall-clock milliseconds with a fraction, for time stamps that are compared with the
// programs' microsecond stamps. Date.now() counts whole milliseconds only, so the monotonic
// clock is counted from a moment at which Date.now() has just ticked. anchor() takes a new such
// moment (at most a millisecond of spinning), so that a long run does not drift.

let anchorMs = null;
let anchorNs = 0n;

function anchor() {
  const start = Date.now();
  let now = start;
  while (now === start) now = Date.now();
  anchorNs = process.hrtime.bigint();
  anchorMs = now;
}

function preciseNow() {
  if (anchorMs === null) anchor();
  return anchorMs + Number(process.hrtime.bigint() - anchorNs) / 1e6;
}

module.exports = { anchor, preciseNow };
