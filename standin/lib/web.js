'use strict';
// The news web server: the pages that the clients frame, the statistics and
// side-panel cookies, the pages' static files, and the control path
// "/_standin/" through which tests drive the stand-in.

const fs = require('fs');
const http = require('http');
const path = require('path');
const { listen, close, send, sendJson, dripping, requestUrl } = require('./http');
const pages = require('./pages');
const experts = require('./experts');
const { STATISTICS_SITES, STATISTICS_FIXED_SITE, STATISTICS_PATHS } = require('./config');

const PUBLIC_DIR = path.join(__dirname, '..', 'public');
const STATIC_TYPES = { '.js': 'application/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8' };
const BACKLOG = 50;
const YEAR_SECONDS = 365 * 24 * 3600;

const SECTIONS = {
  '/aboutus': ['关于我们', ['岚析坊为投资者提供全天候的全球财经快讯、经济日历与市场分析。']],
  '/Industry': ['行业报道', ['能源、金属与农产品行业的每周观察。', '本周焦点：原油库存变化与冶炼厂开工率。']],
  '/Article': ['每日分析', ['今日市场前瞻：关注美国零售销售数据与美联储官员讲话。']],
  '/Index': ['每日头条', ['全球股市普遍上涨，避险情绪有所降温。', '美元指数回落，黄金维持强势。']],
  '/Expresslive/collect': ['我的收藏', ['暂无收藏的快讯。']],
  '/wicket/lefttanchuang': ['公告', ['系统维护通知：本周六 02:00-04:00 部分行情服务将短暂中断。']],
  '/submission/contribute': ['投稿', ['欢迎专家投稿，稿件审核通过后将在专栏发布。']],
  '/trigger/index': ['脉冲闸门', ['事件触发交易工具：在重要数据公布时自动执行预设操作。']],
  '/trigger/order': ['疾点神手', ['在数据公布的瞬间，按您预设的条件自动点击下单。']],
  '/trigger/trading': ['产品介绍', ['疾点神手：数据驱动的快速下单助手。']],
  '/trigger/events': ['产品介绍', ['脉冲闸门：按经济事件触发的交易工具。']],
  '/trigger/install': ['安装说明', ['下载安装包后按提示完成安装。']],
  '/trigger/tradingInstruct': ['使用说明', ['放置瞄准器，设置触发值，点击启动。']],
  '/trigger/eventsInstruct': ['使用说明', ['选择事件与条件，保存后自动生效。']],
};
const QUOTES = { '/hangqing': '行情中心', '/app/miniquotation': '行情' };

function cookieHeader(name, value) {
  return name + '=' + value + '; Max-Age=' + YEAR_SECONDS + '; Path=/';
}

function requestCookies(req) {
  const out = {};
  for (const part of String(req.headers.cookie || '').split(';')) {
    const eq = part.indexOf('=');
    if (eq > 0) out[part.slice(0, eq).trim()] = part.slice(eq + 1).trim();
  }
  return out;
}

// The test links of a page: an article on this host, "/aboutus" on the same server under its other
// loopback name, and a local file.
function testLinks(req, port) {
  const host = String(req.headers.host || '').split(':')[0];
  const otherName = host === 'localhost' ? '127.0.0.1' : 'localhost';
  return {
    same: '/minipage/pagetext?id=1&l=zh-cn',
    other: 'http://' + otherName + ':' + port + '/aboutus?l=zh-cn',
    file: 'file:///etc/hostname',
  };
}

// A statistics-style visitor cookie: kept when the client already has one.
function visitorCookie(req, name) {
  const have = requestCookies(req)[name];
  const secs = Math.floor(Date.now() / 1000);
  return cookieHeader(name, have || (Math.floor(Math.random() * 1e9) + '-' + secs));
}

class WebServer {
  constructor(store, control) {
    this.store = store;
    this.control = control;
    this.port = 0;
    this.server = http.createServer((req, res) => {
      this.handle(req, res).catch((err) => {
        if (!res.headersSent) sendJson(res, 500, { error: String(err.message || err) });
      });
    });
  }

  async start(port) {
    this.port = await listen(this.server, port);
    return this.port;
  }

  async stop() {
    await this.closeAlias();
    this.server.closeAllConnections && this.server.closeAllConnections();
    await close(this.server);
  }

  // The same pages on a second port, opened when a test says so: a news web server that is
  // down while the control path stays reachable, and comes up later on its own address.
  async openAlias(port) {
    if (this.alias) throw new Error('an alias port is open already');
    const alias = http.createServer((req, res) => this.server.emit('request', req, res));
    this.aliasPort = await listen(alias, port);
    this.alias = alias;
    return this.aliasPort;
  }

  async closeAlias() {
    if (!this.alias) return;
    const alias = this.alias;
    this.alias = null;
    alias.closeAllConnections && alias.closeAllConnections();
    await close(alias);
  }

  backlog(filter) {
    return this.store.recentItems(filter, BACKLOG).map((h) => h.text);
  }

  async handle(req, res) {
    const url = requestUrl(req);
    const p = url.pathname;
    if (p === '/_standin/never.js') return; // never answered: a page that loads it never completes
    if (p.startsWith('/_standin/static/')) return this.serveStatic(p.slice('/_standin/static/'.length), res);
    if (p.startsWith('/_standin/')) return this.control.handle(req, res, url);

    // Every page request, with its query and the "setLanguage" (time-zone) cookie it carried,
    // decoded; null when none.
    const zone = requestCookies(req).setLanguage;
    this.store.addRequest({ server: 'web', method: req.method, path: p, query: url.search,
      cookie: zone === undefined ? null : decodeURIComponent(zone) });

    // The answer drips when a test asked for it (every answer below goes out through `res`).
    if (this.store.takeDrip(p)) res = dripping(res);
    const redirect = this.store.takeRedirect(p, req.headers.host);
    if (redirect) return send(res, 302, 'text/plain', 'moved\n', { Location: redirect });

    const html = (body, headers) => send(res, 200, 'text/html; charset=utf-8',
      pages.showLanguage(body, url.searchParams.get('l')), headers);
    if (p === '/leave') {
      // A page of this server that takes its view elsewhere as soon as it is shown.
      const to = url.searchParams.get('to') || '';
      if (!/^https?:\/\//.test(to)) return send(res, 400, 'text/plain', 'give "to"\n');
      return html(pages.leavingPage(p, url.searchParams.get('how') === 'form' ? 'form' : 'refresh', to));
    }
    if (p === '/' ) return html(pages.indexPage(['/Expresslive?l=zh-cn', '/minipage?l=zh-cn',
      '/Ecrilicalendar/smallindex?l=zh-cn', '/wicket?l=zh-cn', '/hangqing?l=zh-cn', '/Index/gg?l=zh-cn']));
    if (p === '/Expresslive') {
      // "?stall=1": the live page with a script that never arrives, so its document never completes.
      return html(pages.livePage(p, this.backlog(), url.searchParams.get('stall') === '1'));
    }
    if (p === '/minipage') return html(pages.miniPage(p, this.backlog()));
    if (p === '/Ecrilicalendar/smallindex' || p === '/app/minicalendar') {
      return html(pages.calendarPage(p, this.backlog((item) => item.ulq_news_type === 'ES')));
    }
    if (p === '/wicket') return html(pages.popupPage(p));
    if (p.startsWith('/' + experts.PICTURE_DIR)) {
      const png = experts.pictureAt(p);
      return png ? send(res, 200, 'image/png', png) : send(res, 404, 'text/plain', 'not found\n');
    }
    if (p === '/minipage/pagetext') {
      const id = url.searchParams.get('id') || '';
      const entry = this.store.findItem(id);
      return html(pages.articlePage(p, id, entry, {
        source: url.searchParams.get('source') || (entry && entry.item.resource_webkey) || 'Talvero',
        related: url.searchParams.get('related') || '1',
        lang: url.searchParams.get('lang') || 'zh-cn',
        links: testLinks(req, this.port),
      }));
    }
    if (p === '/subscribe/index') {
      // The expert's newest item, or article 1 when the expert has none.
      const source = url.searchParams.get('resource_web') || '';
      const latest = this.store.recentItems((item) => item.resource_webkey === source, 1)[0];
      const code = url.searchParams.get('l') || 'zh-cn';
      return html(pages.expertPage(p, source, latest ? String(latest.item.id) : '1', code));
    }
    if (p === '/Index/gg') {
      return html(pages.sidePanelPage(p, testLinks(req, this.port)), {
        'Set-Cookie': [visitorCookie(req, 'CNZZDATA' + STATISTICS_FIXED_SITE), visitorCookie(req, 'dyue')],
      });
    }
    if (p.startsWith('/Cnzzwin/')) {
      const index = STATISTICS_PATHS.indexOf(p.slice('/Cnzzwin'.length));
      if (index < 0) return send(res, 404, 'text/plain', 'not found\n');
      return html(pages.sectionPage(p, '统计', ['访问统计']),
        { 'Set-Cookie': visitorCookie(req, 'CNZZDATA' + STATISTICS_SITES[index]) });
    }
    if (p === '/aboutus/professional') {
      const name = url.searchParams.get('username') || '';
      return html(pages.sectionPage(p, '专家认证', ['用户 ' + name + '：提交资料并通过审核后即可成为专栏作者。']));
    }
    if (QUOTES[p]) return html(pages.quotesPage(p, QUOTES[p]));
    if (p.startsWith('/trigger/') && SECTIONS[p]) {
      const [title, text] = SECTIONS[p];
      return html(pages.triggerPage(p, title, text, this.control.s.ports().account));
    }
    if (SECTIONS[p]) {
      const [title, text] = SECTIONS[p];
      const headers = p === '/Article' ? { 'Set-Cookie': visitorCookie(req, 'dyue') } : {};
      return html(pages.sectionPage(p, title, text, testLinks(req, this.port)), headers);
    }
    return send(res, 404, 'text/plain; charset=utf-8', 'not found\n');
  }

  serveStatic(name, res) {
    if (!/^[a-z]+\.(js|css)$/.test(name)) return send(res, 404, 'text/plain', 'not found\n');
    fs.readFile(path.join(PUBLIC_DIR, name), (err, data) => {
      if (err) return send(res, 404, 'text/plain', 'not found\n');
      return send(res, 200, STATIC_TYPES[path.extname(name)], data);
    });
  }
}

module.exports = { WebServer };
