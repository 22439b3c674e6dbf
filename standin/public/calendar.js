// The economic calendar ("/Ecrilicalendar/smallindex"): released figures of
// economic-signal items, newest first.
(function () {
  var MAX_ROWS = 100;
  var body = null;

  function row(item) {
    var tr = document.createElement('tr');
    if (item.star >= 5) tr.className = 'important';
    var cells = [Feed.clock(item), item.country, item.eventname, Feed.stars(item.star),
      item.front_value, item.forecast_value, item.real_value];
    for (var i = 0; i < cells.length; i++) {
      var td = document.createElement('td');
      td.textContent = cells[i] === undefined || cells[i] === '' ? '--' : String(cells[i]);
      if (i === 3) td.className = 'stars';
      if (i === 6) td.className = 'actual';
      tr.appendChild(td);
    }
    return tr;
  }

  function add(text) {
    var item = Feed.parse(text);
    if (!item || !body) return;
    body.insertBefore(row(item), body.firstChild);
    while (body.rows.length > MAX_ROWS) body.deleteRow(body.rows.length - 1);
    document.getElementById('empty').style.display = 'none';
  }

  window.outputMsg = function (text) {
    standinRecord('outputMsg', arguments);
    add(text);
  };

  document.addEventListener('DOMContentLoaded', function () {
    body = document.getElementById('releases');
    var backlog = window.STANDIN_BACKLOG || [];
    for (var i = backlog.length - 1; i >= 0; i--) add(backlog[i]);
  });
})();
