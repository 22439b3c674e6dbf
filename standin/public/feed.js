// Shared by the news pages: reading pushed items and showing them.
var Feed = (function () {
  var WORDS = {
    Talvero: '岚析坊', ES: '数据', ME: '宏观经济', Forex: '外汇', Metal: '金属',
    Energy: '能源', Agriculture: '农产品', Bond: '债券', Stock: '全球股市'
  };

  // An item arrives as its JSON text with one extra character at each end.
  function parse(text) {
    if (typeof text !== 'string' || text.length < 2) return null;
    var item;
    try {
      item = JSON.parse(text.slice(1, -1));
    } catch (e) {
      return null;
    }
    return item && typeof item === 'object' && !(item instanceof Array) ? item : null;
  }

  function pad(n) {
    return (n < 10 ? '0' : '') + n;
  }

  // Hours from UTC+8, from the cookie the client sets for the user's zone.
  function zoneShift() {
    var m = /(?:^|;\s*)setLanguage=([^;]*)/.exec(document.cookie);
    var h = m ? parseFloat(decodeURIComponent(m[1])) : 0;
    return isFinite(h) ? h : 0;
  }

  // "yyyy-MM-dd hh:mm:ss" in UTC+8, shown in the user's zone.
  function clock(item) {
    var m = /^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)$/.exec(String(item.time || ''));
    if (!m) return '--:--:--';
    var d = new Date(Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +m[6]) + zoneShift() * 3600000);
    return pad(d.getUTCHours()) + ':' + pad(d.getUTCMinutes()) + ':' + pad(d.getUTCSeconds());
  }

  function stars(n) {
    n = Math.max(0, Math.min(5, parseInt(n, 10) || 0));
    return new Array(n + 1).join('\u2605') + new Array(6 - n).join('\u2606');
  }

  function isSignal(item) {
    return item.ulq_news_type === 'ES';
  }

  function headline(item) {
    if (isSignal(item)) return (item.country || '') + ' ' + (item.eventname || '');
    return String(item.title || '');
  }

  function el(tag, cls, text) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function values(item) {
    var box = el('div', 'values');
    box.appendChild(el('span', '', '前值 ' + (item.front_value || '--')));
    box.appendChild(el('span', '', '预期 ' + (item.forecast_value || '--')));
    box.appendChild(el('span', 'actual', '公布 ' + (item.real_value || '--')));
    var impact = [item.goldsilver, item.currency].filter(function (s) { return s; }).join(' ');
    if (impact) box.appendChild(el('span', 'impact', impact));
    return box;
  }

  // One row of a feed; every value is set as text, never as markup.
  function element(item) {
    var li = el('li', 'item cat-' + String(item.ulq_news_type || 'none').replace(/[^A-Za-z]/g, ''));
    if (item.importance === 1 || (isSignal(item) && item.star >= 5)) li.className += ' important';
    var meta = el('div', 'meta');
    meta.appendChild(el('span', 'time', clock(item)));
    meta.appendChild(el('span', 'tag', WORDS[item.ulq_news_type] || '其他'));
    if (isSignal(item)) meta.appendChild(el('span', 'stars', stars(item.star)));
    li.appendChild(meta);
    li.appendChild(el('div', 'text', headline(item)));
    if (isSignal(item)) li.appendChild(values(item));
    return li;
  }

  function cookie(name) {
    var m = new RegExp('(?:^|;\\s*)' + name + '=([^;]*)').exec(document.cookie);
    return m ? decodeURIComponent(m[1]) : '';
  }

  return {
    parse: parse, clock: clock, stars: stars, headline: headline,
    element: element, el: el, isSignal: isSignal, cookie: cookie
  };
})();
