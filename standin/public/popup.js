// The popup page ("/wicket"): the one item the desktop popup shows.
(function () {
  var current = null;

  function show(item) {
    var box = document.getElementById('news');
    while (box.firstChild) box.removeChild(box.firstChild);
    current = item;
    if (!item) return;
    var node = Feed.element(item);
    node.onclick = function () {
      if (current && current.id !== undefined && window.Popconjs && Popconjs.achieveid) {
        Popconjs.achieveid(String(current.id), String(current.lang === undefined ? 0 : current.lang));
      }
    };
    box.appendChild(node);
  }

  window.iojieshou = function (text) {
    standinRecord('iojieshou', arguments);
    show(Feed.parse(text));
  };

  window.delNews = function () {
    standinRecord('delNews', arguments);
    show(null);
  };
})();
