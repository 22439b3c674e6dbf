'use strict';
// Pushed news items: the wire framing, the service's time stamps and the
// generated items of bursts and of the demo feed.

// The nine categories by pushed type, with the word the pages show.
const CATEGORIES = [
  { type: 'Talvero', word: '岚析坊' },
  { type: 'ES', word: '数据' },
  { type: 'ME', word: '宏观经济' },
  { type: 'Forex', word: '外汇' },
  { type: 'Metal', word: '金属' },
  { type: 'Energy', word: '能源' },
  { type: 'Agriculture', word: '农产品' },
  { type: 'Bond', word: '债券' },
  { type: 'Stock', word: '全球股市' },
];

// The push server sends each item as its JSON text with one extra character
// at each end; the receivers drop the first and the last character before
// parsing. Brackets keep the framed text itself valid JSON.
function frameItem(item) {
  return '[' + JSON.stringify(item) + ']';
}

function unframeItem(text) {
  return JSON.parse(text.slice(1, -1));
}

// The service stamps items with its own wall clock, UTC+8, as
// "yyyy-MM-dd hh:mm:ss"; clients shift it by the user's time zone.
function serviceTime(ms) {
  const d = new Date(ms + 8 * 3600 * 1000);
  const p = (n) => String(n).padStart(2, '0');
  return d.getUTCFullYear() + '-' + p(d.getUTCMonth() + 1) + '-' + p(d.getUTCDate()) +
    ' ' + p(d.getUTCHours()) + ':' + p(d.getUTCMinutes()) + ':' + p(d.getUTCSeconds());
}

const HEADLINES = {
  Talvero: [
    '岚析坊快讯：美联储官员称将继续关注通胀数据，年内降息路径仍存分歧',
    '岚析坊快讯：亚太股市早盘普遍走高，投资者关注本周央行议息会议',
    '岚析坊快讯：欧洲央行行长表示，服务业通胀仍具粘性',
  ],
  ME: [
    '国家统计局：上月社会消费品零售总额同比增长4.2%，略高于市场预期',
    '日本上季度GDP年化季率修正为增长1.8%，个人消费表现稳健',
    '德国工业订单环比下降，制造业复苏步伐放缓',
  ],
  Forex: [
    '美元指数短线走低，跌破104关口，非美货币普遍反弹',
    '欧元兑美元升至1.09上方，创两周新高',
    '日元走强，美元兑日元跌至148.50附近',
  ],
  Metal: [
    '现货黄金站上2350美元/盎司，日内上涨0.6%',
    '现货白银短线拉升，涨幅扩大至1.5%',
    '伦铜受库存下降提振，升至三个月高位',
  ],
  Energy: [
    'WTI原油期货日内上涨1.2%，报78.40美元/桶',
    'EIA报告：上周美国原油库存减少320万桶，降幅超出预期',
    '欧佩克+维持减产协议不变，布伦特原油小幅走高',
  ],
  Agriculture: [
    '美国农业部下调大豆期末库存预估，芝加哥大豆期货上涨',
    '巴西咖啡主产区降雨偏少，阿拉比卡咖啡期货触及一年高位',
    '小麦期货回落，黑海出口前景改善',
  ],
  Bond: [
    '美国10年期国债收益率升至4.35%，两年期收益率持稳',
    '德国10年期国债收益率下行5个基点',
    '日本央行调整购债计划，日债收益率小幅上升',
  ],
  Stock: [
    '美股三大股指收盘涨跌不一，纳指创收盘新高',
    '欧洲斯托克50指数收涨0.7%，银行股领涨',
    '恒生指数午盘涨1.1%，科技股表现活跃',
  ],
};

const SIGNALS = [
  { country: '美国', eventname: '季调后非农就业人口(万人)', front_value: '17.5', forecast_value: '24.0', real_value: '27.2', currency: '美元' },
  { country: '美国', eventname: '失业率', front_value: '3.9%', forecast_value: '3.9%', real_value: '4.0%', currency: '美元' },
  { country: '欧元区', eventname: 'CPI年率初值', front_value: '2.4%', forecast_value: '2.5%', real_value: '2.6%', currency: '欧元' },
  { country: '英国', eventname: 'GDP季率初值', front_value: '-0.3%', forecast_value: '0.4%', real_value: '0.6%', currency: '英镑' },
  { country: '中国', eventname: '官方制造业PMI', front_value: '49.5', forecast_value: '50.1', real_value: '49.8', currency: '人民币' },
  { country: '日本', eventname: '全国CPI年率', front_value: '2.7%', forecast_value: '', real_value: '2.5%', currency: '日元' },
];

class ItemFactory {
  constructor(now = Date.now) {
    this.now = now;
    this.nextId = 1000;
    this.nextSeq = 1;
    this.demoTurn = 0;
  }

  base(type, source) {
    return {
      ulq_news_type: type,
      resource_webkey: source,
      id: this.nextId++,
      lang: 0,
      importance: 0,
      time: serviceTime(this.now()),
    };
  }

  // An item of a burst: numbered, so that benchmarks count loss, doubles and
  // order; the caller stamps "emit_ms" at the moment it emits.
  burstItem(template = {}) {
    const seq = this.nextSeq++;
    const item = this.base('Talvero', 'Talvero');
    item.title = '测试快讯 #' + seq;
    item.seq = seq;
    return Object.assign(item, template, { seq });
  }

  // The next demo item; the nine categories take turns so that a person sees
  // all of them within a minute or so.
  demoItem() {
    const cat = CATEGORIES[this.demoTurn % CATEGORIES.length];
    const round = Math.floor(this.demoTurn / CATEGORIES.length);
    this.demoTurn++;
    if (cat.type === 'ES') return this.signalItem(round);
    const item = this.base(cat.type, 'Talvero');
    const titles = HEADLINES[cat.type];
    item.title = titles[round % titles.length];
    item.importance = (this.demoTurn % 7 === 0) ? 1 : 0;
    return item;
  }

  signalItem(round) {
    const s = SIGNALS[round % SIGNALS.length];
    const item = this.base('ES', 'Talvero');
    delete item.lang;
    delete item.importance;
    const real = parseFloat(s.real_value);
    const expected = parseFloat(s.forecast_value || s.front_value);
    const up = real > expected;
    Object.assign(item, {
      country: s.country,
      eventname: s.eventname,
      front_value: s.front_value,
      forecast_value: s.forecast_value,
      real_value: s.real_value,
      goldsilver: up ? '利空金银' : '利多金银',
      currency: (up ? '利多' : '利空') + s.currency,
      star: [3, 5, 2, 4, 5, 1][round % 6],
    });
    return item;
  }
}

module.exports = { CATEGORIES, frameItem, unframeItem, serviceTime, ItemFactory };
