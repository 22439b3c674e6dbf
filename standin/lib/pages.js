'use strict';
// HTML of the news web server's pages. Values from requests or items are
// always escaped (text) or embedded as script-safe JSON (data).

const { escapeHtml, scriptJson } = require('./http');
const { serviceTime } = require('./items');

const STATIC = '/_standin/static/';

// What the pages' call recorder keeps: calls whose arguments together are longer than
// maxArgChars (0: no limit) are left out, so that a flood of large items costs the pages
// nothing beyond their own work. Pages loaded after a change take it.
const recorder = { maxArgChars: 0 };

function setRecorder({ maxArgChars = 0 }) {
  recorder.maxArgChars = maxArgChars;
}

function layout({ page, title, bodyClass = '', scripts = [], data = null, body, stall = false }) {
  const dataScript = data === null ? '' :
    '<script>var STANDIN_BACKLOG = ' + scriptJson(data) + ';</script>\n';
  const scriptTags = scripts.map((s) => '<script src="' + STATIC + s + '"></script>\n').join('');
  return '<!DOCTYPE html>\n<html lang="zh-CN" data-standin-page="' + escapeHtml(page) + '">\n<head>\n' +
    '<meta charset="utf-8">\n<title>' + escapeHtml(title) + '</title>\n' +
    '<link rel="stylesheet" href="' + STATIC + 'standin.css">\n' +
    '<script>var STANDIN_RECORDER = ' + scriptJson(recorder) + ';</script>\n' +
    '<script src="' + STATIC + 'recorder.js"></script>\n' +
    '<script src="' + STATIC + 'feed.js"></script>\n' +
    dataScript + scriptTags + (stall ? '<script src="/_standin/never.js"></script>\n' : '') +
    '</head>\n<body class="' + bodyClass + '">\n' + body + '\n</body>\n</html>\n';
}

function bar(title, right = '') {
  return '<header class="bar"><h1>' + escapeHtml(title) + '</h1>' + right + '</header>';
}

function livePage(page, backlog, stall = false) {
  return layout({
    page, title: '全球直播', scripts: ['live.js'], data: backlog, stall,
    body: bar('全球直播', '<span class="status" id="user"></span>') +
      '<div class="banner" id="banner">岚析坊 VIP 资讯 · 第一时间掌握全球市场动态</div>\n' +
      '<ul class="feed" id="feed"></ul>\n<p class="empty" id="empty">暂无快讯，请稍候……</p>',
  });
}

function miniPage(page, backlog) {
  return layout({
    page, title: '全球直播', bodyClass: 'mini', scripts: ['live.js'], data: backlog,
    body: bar('全球直播', '<span class="sound on" id="sound">\u266A 声音开</span>') +
      '<ul class="feed" id="feed"></ul>\n<p class="empty" id="empty">暂无快讯</p>',
  });
}

function calendarPage(page, backlog) {
  return layout({
    page, title: '财经日历', scripts: ['calendar.js'], data: backlog,
    body: bar('财经日历', '<span class="status">经济数据实时公布</span>') +
      '<div class="content"><table class="data"><thead><tr><th>时间</th><th>国家/地区</th><th>指标</th>' +
      '<th>重要性</th><th>前值</th><th>预期</th><th>公布</th></tr></thead>' +
      '<tbody id="releases"></tbody></table>' +
      '<p class="empty" id="empty">今日暂无已公布数据</p></div>',
  });
}

function popupPage(page) {
  return layout({
    page, title: '全球直播', bodyClass: 'popup', scripts: ['popup.js'],
    body: '<ul class="feed" id="news"></ul>',
  });
}

// Buttons that call the page's bridge object (public/article.js): [label, id, call, args].
function bridgeButtons(buttons) {
  return '<p class="actions">' + buttons.map(([label, id, call, args]) =>
    '<button type="button" id="' + escapeHtml(id) + '" data-call="' + escapeHtml(call) + '" data-args="' +
    escapeHtml(JSON.stringify(args)) + '">' + escapeHtml(label) + '</button>').join('') + '</p>';
}

// An article: its heading in ".new_content h2", links to this host, another host and a file,
// and the three calls an article page makes: the report form, an expert's page by source key,
// and a related article in the page's language.
function articlePage(page, id, entry, { source, related, lang, links }) {
  let body;
  if (!entry) {
    body = '<h2>未找到该资讯</h2><p>资讯编号 ' + escapeHtml(id) + ' 不存在或已过期。</p>';
  } else {
    const item = entry.item;
    const head = item.ulq_news_type === 'ES' ? (item.country || '') + ' ' + (item.eventname || '') : item.title;
    body = '<h2>' + escapeHtml(head || '') + '</h2>' +
      '<p class="status">' + escapeHtml(item.time || serviceTime(entry.time)) + ' · 编号 ' + escapeHtml(String(item.id)) + '</p>' +
      (item.ulq_news_type === 'ES'
        ? '<p>前值 ' + escapeHtml(item.front_value || '--') + '，预期 ' + escapeHtml(item.forecast_value || '--') +
          '，公布 ' + escapeHtml(item.real_value || '--') + '。</p>'
        : '<p>' + escapeHtml(head || '') + '。详细内容请以官方发布为准。</p>');
  }
  return layout({
    page, title: '资讯详情', scripts: ['article.js'],
    body: bar('资讯详情') + '<div class="content new_content">' + body + testLinks(links) +
      bridgeButtons([
        ['举报', 'button-report', 'onbutton7complaintCliked', []],
        ['专家专栏', 'button-source', 'showsourceWindow', [source]],
        ['相关资讯', 'button-related', 'jsCallContentWidget', [related, lang]],
      ]) + '</div>',
  });
}

// An expert's column page: the expert's latest article is asked for through the bridge.
function expertPage(page, source, articleId, lang) {
  return layout({
    page, title: '专家专栏', scripts: ['article.js'],
    body: bar('专家专栏', '<span class="status">' + escapeHtml(source) + '</span>') +
      '<div class="content"><p>专家观点与每日策略。</p>' +
      bridgeButtons([['最新文章', 'button-article', 'jsCallContentWidget', [articleId, lang]]]) + '</div>',
  });
}

// Three links a page may hand back to the client: one on this host, one on another host (the
// same server under another name), and a local file.
function testLinks(links) {
  if (!links) return '';
  return '<p class="links">相关链接：' +
    '<a id="link-same" href="' + escapeHtml(links.same) + '">本站文章</a> · ' +
    '<a id="link-other" href="' + escapeHtml(links.other) + '">合作网站</a> · ' +
    '<a id="link-file" href="' + escapeHtml(links.file) + '">本地文件</a></p>';
}

function sectionPage(page, title, paragraphs, links = null) {
  return layout({
    page, title,
    body: bar(title) + '<div class="content">' +
      paragraphs.map((p) => '<p>' + escapeHtml(p) + '</p>').join('') + testLinks(links) + '</div>',
  });
}

// A product page of the account window: records what it sees of the bridge object, and links to
// a page of another origin (the account server) that records the same.
function triggerPage(page, title, paragraphs, accountPort) {
  const partner = 'http://127.0.0.1:' + accountPort + '/partner';
  return layout({
    page, title, scripts: ['bridgeprobe.js'],
    body: bar(title) + '<div class="content">' +
      paragraphs.map((p) => '<p>' + escapeHtml(p) + '</p>').join('') +
      '<p class="links"><a id="link-account" href="' + escapeHtml(partner) + '">合作伙伴</a></p></div>',
  });
}

// The account server's page of another origin: the same bridge record, sent to its own server.
function partnerPage() {
  return '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>合作伙伴</title><script>\n' +
    '(function () {\n' +
    '  var type = typeof UserAccountWindow, names = [];\n' +
    '  if (type !== "undefined" && UserAccountWindow !== null) for (var n in UserAccountWindow) names.push(n);\n' +
    '  var xhr = new XMLHttpRequest();\n' +
    '  xhr.open("POST", "/_standin/record", true);\n' +
    '  xhr.setRequestHeader("Content-Type", "application/json");\n' +
    '  xhr.send(JSON.stringify({ page: "/partner", url: location.href, calls: [{ "function": "bridgeProbe",\n' +
    '    args: [type, names.sort().join(",")], time: Date.now() }] }));\n' +
    '})();\n</script></head><body><p>合作伙伴</p></body></html>\n';
}

function quotesPage(page, title) {
  const rows = [
    ['美元指数', '104.12', '-0.18%'], ['欧元/美元', '1.0921', '+0.21%'], ['美元/日元', '148.52', '-0.35%'],
    ['现货黄金', '2351.40', '+0.62%'], ['现货白银', '28.15', '+1.48%'], ['WTI原油', '78.40', '+1.20%'],
    ['恒生指数', '17320.5', '+1.10%'], ['美国10年期国债', '4.35%', '+0.03'],
  ];
  const tr = rows.map(([n, v, c]) => '<tr><td>' + escapeHtml(n) + '</td><td>' + escapeHtml(v) +
    '</td><td class="' + (c.startsWith('-') ? 'down' : 'up') + '">' + escapeHtml(c) + '</td></tr>').join('');
  return layout({
    page, title,
    body: bar(title) + '<div class="content"><table class="data"><thead><tr><th>品种</th><th>最新</th>' +
      '<th>涨跌</th></tr></thead><tbody>' + tr + '</tbody></table></div>',
  });
}

function sidePanelPage(page, links = null) {
  return layout({
    page, title: '热点',
    body: bar('热点') + '<div class="content"><ul>' +
      '<li>本周关注：美联储利率决议</li><li>欧元区通胀数据公布在即</li><li>原油库存连续两周下降</li>' +
      '</ul>' + testLinks(links) + '</div>',
  });
}

// Leaves at once for `to`: by a meta refresh, or by a form posted from script.
function leavingPage(page, how, to) {
  if (how === 'form') {
    return layout({
      page, title: '跳转',
      body: '<form id="away" method="post" action="' + escapeHtml(to) + '"><input name="x" value="1"></form>' +
        '<script>document.getElementById("away").submit();</script>',
    });
  }
  const html = layout({ page, title: '跳转', body: '<p>…</p>' });
  return html.replace('<head>\n', '<head>\n<meta http-equiv="refresh" content="0;url=' + escapeHtml(to) + '">\n');
}

function indexPage(links) {
  return layout({
    page: '/', title: '新闻服务（本地替身）',
    body: bar('新闻服务（本地替身）') + '<div class="content"><ul>' +
      links.map((l) => '<li><a href="' + escapeHtml(l) + '">' + escapeHtml(l) + '</a></li>').join('') +
      '</ul></div>',
  });
}

// A page marked with the language its address asked for ("?l=fr-fr"): the document's language
// and a small label in its corner, so that a person or a test sees which language was loaded.
function showLanguage(body, language) {
  if (typeof body !== 'string' || !/^[a-z]{2}-[a-z]{2}$/.test(language || '')) return body;
  return body.replace('<html lang="zh-CN"', '<html lang="' + language + '"')
    .replace(/<body[^>]*>/, (tag) => tag + '<div class="standin-language">' + language + '</div>');
}

module.exports = {
  setRecorder, recorderOptions: () => Object.assign({}, recorder),
  showLanguage,
  triggerPage, partnerPage,
  livePage, miniPage, calendarPage, popupPage, articlePage, expertPage, sectionPage, quotesPage, sidePanelPage, indexPage,
  leavingPage,
};
