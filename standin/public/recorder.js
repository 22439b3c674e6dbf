// Records every page-function call (page, function, arguments, time in ms)
// with the stand-in, so that tests can read the calls back. Calls are taken
// at once and sent in order, in batches, so recording never slows the page.
(function () {
  var page = document.documentElement.getAttribute('data-standin-page') || location.pathname;
  // Calls with longer arguments than this are left out (0: none is): see the control path.
  var options = window.STANDIN_RECORDER || {};
  var maxArgChars = options.maxArgChars || 0;

  function argChars(args) {
    var total = 0;
    for (var i = 0; i < args.length; i++) total += String(args[i]).length;
    return total;
  }
  var queue = [];
  var sending = false;

  function send(batch, async) {
    var xhr = new XMLHttpRequest();
    xhr.open('POST', '/_standin/record', async);
    xhr.setRequestHeader('Content-Type', 'application/json');
    if (async) {
      xhr.onreadystatechange = function () {
        if (xhr.readyState === 4) {
          sending = false;
          flush();
        }
      };
    }
    xhr.send(JSON.stringify({ page: page, url: location.href, calls: batch }));
  }

  function flush() {
    if (sending || queue.length === 0) return;
    var batch = queue;
    queue = [];
    sending = true;
    send(batch, true);
  }

  // A page that goes away sends what is still queued before it goes.
  window.addEventListener('beforeunload', function () {
    if (queue.length === 0) return;
    var batch = queue;
    queue = [];
    send(batch, false);
  });

  // The moment the page has loaded, for start-up figures, with the bridge objects it was given.
  window.addEventListener('load', function () {
    var bridges = ['Qtconnectjs', 'Popconjs', 'miniconnectjs', 'Socket_IOListen'].filter(function (name) {
      return typeof window[name] === 'object' && window[name] !== null;
    });
    window.standinRecord('pageLoaded', bridges);
  });

  window.standinRecord = function (name, args) {
    if (maxArgChars > 0 && argChars(args) > maxArgChars) return;
    queue.push({ 'function': name, args: Array.prototype.slice.call(args), time: Date.now() });
    setTimeout(flush, 0);
  };
})();
