// The live page ("/Expresslive") and the split view's live page
// ("/minipage"): a feed of pushed items filtered by category and source.
(function () {
  var MAX_ITEMS = 300;
  var SEED_ITEMS = 10;
  var entries = [];       // { text, item, shown, node }, newest first
  var types = null;       // null: every category
  var sources = null;     // null: every source
  var list = null;

  function matches(item) {
    return (types === null || types.indexOf(item.ulq_news_type) >= 0) &&
      (sources === null || Object.prototype.hasOwnProperty.call(sources, item.resource_webkey));
  }

  function openArticle(item) {
    var id = String(item.id);
    var lang = String(item.lang === undefined ? 0 : item.lang);
    if (window.Qtconnectjs && Qtconnectjs.newCallContentWidget) {
      Qtconnectjs.newCallContentWidget(id, lang);
    } else if (window.miniconnectjs && miniconnectjs.achieveid) {
      miniconnectjs.achieveid(id, lang);
    } else {
      location.href = '/minipage/pagetext?id=' + encodeURIComponent(id) + '&lang=' + encodeURIComponent(lang);
    }
  }

  function nodeFor(entry) {
    if (!entry.node) {
      entry.node = Feed.element(entry.item);
      if (entry.item.id !== undefined) {
        entry.node.className += ' link';
        entry.node.onclick = function () { openArticle(entry.item); };
      }
    }
    return entry.node;
  }

  function updateEmpty() {
    var shown = list.getElementsByTagName('li').length;
    document.getElementById('empty').style.display = shown ? 'none' : '';
  }

  function render() {
    if (!list) return;
    while (list.firstChild) list.removeChild(list.firstChild);
    for (var i = 0; i < entries.length; i++) {
      if (entries[i].shown) list.appendChild(nodeFor(entries[i]));
    }
    updateEmpty();
  }

  function add(text, shown) {
    var item = Feed.parse(text);
    if (!item) return;
    var entry = { text: text, item: item, shown: shown, node: null };
    entries.unshift(entry);
    var dropped = entries.splice(MAX_ITEMS);
    if (!list) return;
    for (var i = 0; i < dropped.length; i++) {
      if (dropped[i].node && dropped[i].node.parentNode) list.removeChild(dropped[i].node);
    }
    if (shown) {
      var node = nodeFor(entry);
      node.className += ' fresh';
      list.insertBefore(node, list.firstChild);
      setTimeout(function () { node.className = node.className.replace(' fresh', ''); }, 1500);
    }
    updateEmpty();
  }

  // A new item; flag '1' when the view the user looks at shows it.
  function newItem(name) {
    return function (text, flag) {
      standinRecord(name, arguments);
      add(text, flag === '1');
    };
  }
  window.OutputMsg = newItem('OutputMsg');
  window.Obtain = newItem('Obtain');

  // The categories to show, as "Metal" or ",Talvero,Forex", and the
  // subscribed sources as an object whose keys are the source keys.
  window.showType = function (list, subscribed) {
    standinRecord('showType', arguments);
    types = String(list).split(',').filter(function (t) { return t !== ''; });
    sources = subscribed && typeof subscribed === 'object' ? subscribed : {};
    for (var i = 0; i < entries.length; i++) entries[i].shown = matches(entries[i].item);
    render();
  };

  window.Givesubscribe = function (userId) {
    standinRecord('Givesubscribe', arguments);
    var user = document.getElementById('user');
    if (user) user.textContent = '用户 ' + userId;
  };

  window.guanggaoshow = function () {
    standinRecord('guanggaoshow', arguments);
    var banner = document.getElementById('banner');
    if (banner) banner.style.display = '';
  };

  window.guanggaohide = function () {
    standinRecord('guanggaohide', arguments);
    var banner = document.getElementById('banner');
    if (banner) banner.style.display = 'none';
  };

  window.statistical = function () {
    standinRecord('statistical', arguments);
  };

  // The newest items the page shows, for the desktop ticker.
  window.get_news_data = function () {
    standinRecord('get_news_data', arguments);
    var texts = [];
    for (var i = 0; i < entries.length && texts.length < SEED_ITEMS; i++) {
      if (entries[i].shown) texts.push(entries[i].text);
    }
    return texts.join('--news--');
  };

  window.shenyin = function (on) {
    standinRecord('shenyin', arguments);
    var sound = document.getElementById('sound');
    if (sound) {
      sound.textContent = on === '1' ? '\u266A 声音开' : '\u266A 声音关';
      sound.className = on === '1' ? 'sound on' : 'sound';
    }
  };

  document.addEventListener('DOMContentLoaded', function () {
    list = document.getElementById('feed');
    var backlog = window.STANDIN_BACKLOG || [];
    // The backlog is older than anything pushed while the page loaded.
    for (var i = 0; i < backlog.length; i++) {
      var item = Feed.parse(backlog[i]);
      if (item) entries.push({ text: backlog[i], item: item, shown: true, node: null });
    }
    render();
  });
})();
