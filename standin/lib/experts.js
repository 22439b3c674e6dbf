'use strict';
// The service's experts: the account server's list per language
// ("/news/expertsort?lang=n") and their pictures on the news web server.
//
// Rows carry their fields the way the real list mixes them: some numbers as
// numbers, some as strings; flags such as "1,3" and "10"; one source key that
// holds "&".

const zlib = require('zlib');

const PICTURE_DIR = 'uploads/experts/';
const AREA_NAMES = ['华语', 'English', '繁體', 'Русский', 'Français', 'Español', '日本語', '한국어', 'Italiano',
  'Deutsch', 'Português', 'Melayu', 'Indonesia'];

// Chinese area: the fixed cases the clients' tests rely on.
const CHINESE = [
  { source: 'zhang_wei', title: '张伟', subdefault: 2, flag: '1,3', sub: '1' },
  { source: 'li_na', title: '李娜', subdefault: '0', flag: '10', sub: '0' },
  { source: 'wang_fang', title: '王芳', subdefault: 1, flag: '2,7', sub: 0 },
  { source: 'chen_jie', title: '陈杰', subdefault: 0, flag: '5', sub: '0' },
  { source: 'gold&silver', title: '金银观察', subdefault: '0', flag: '2', sub: '0' },
  { source: 'liu_yang', title: '刘洋', subdefault: '', flag: '6', sub: '0' },
  { source: 'zhao_lei', title: '赵磊', subdefault: '0', flag: '3,4', sub: '0' },
];

const OTHER_TITLES = [
  'Market Watch', 'Forex Desk', 'Gold Notes', 'Energy Brief', 'Bond Lens', 'Macro View',
];

function rowsOf(lang) {
  if (lang === 0 || lang === 2) {
    return CHINESE.map((e) => Object.assign({ lnumber: 0 }, e));
  }
  if (!Number.isInteger(lang) || lang < 0 || lang > 12) return [];
  const count = lang === 1 ? 6 : 4;
  const rows = [];
  for (let i = 0; i < count; i += 1) {
    rows.push({
      source: 'expert_' + lang + '_' + (i + 1),
      title: OTHER_TITLES[i] + ' ' + AREA_NAMES[lang],
      subdefault: i < 2 ? (i === 0 ? 1 : '3') : (i % 2 ? 0 : '0'),
      flag: ['1', '2,3', '10', '4,6', '7', '5'][i],
      sub: i === 0 ? '1' : '0',
      lnumber: i % 2 ? String(lang) : lang,
    });
  }
  return rows;
}

// The list as the account server sends it: pictures as paths on the news web server.
function expertList(lang) {
  return rowsOf(lang).map((r) => Object.assign({}, r, {
    image_min: PICTURE_DIR + encodeURIComponent(r.source) + '_min.png',
    image: PICTURE_DIR + encodeURIComponent(r.source) + '.png',
  }));
}

function knownSource(source) {
  for (let lang = 0; lang <= 12; lang += 1) {
    if (rowsOf(lang).some((r) => r.source === source)) return true;
  }
  return false;
}

// ---- pictures: a small PNG per expert, a coloured square with a lighter head and shoulders ----

let crcTable = null;
function crc32(buf) {
  if (!crcTable) {
    crcTable = new Int32Array(256);
    for (let n = 0; n < 256; n += 1) {
      let c = n;
      for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c;
    }
  }
  let crc = -1;
  for (let i = 0; i < buf.length; i += 1) crc = crcTable[(crc ^ buf[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ -1) >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}

function hash(text) {
  let h = 2166136261;
  for (const ch of text) h = Math.imul(h ^ ch.codePointAt(0), 16777619) >>> 0;
  return h;
}

function picture(source, size) {
  const h = hash(source);
  const base = [60 + (h & 0x7f), 60 + ((h >> 8) & 0x7f), 60 + ((h >> 16) & 0x7f)];
  const light = base.map((c) => Math.min(255, c + 90));
  const raw = Buffer.alloc((size * 3 + 1) * size);
  const cx = size / 2;
  for (let y = 0; y < size; y += 1) {
    const row = y * (size * 3 + 1);
    raw[row] = 0;
    for (let x = 0; x < size; x += 1) {
      const head = (x - cx) ** 2 + (y - size * 0.38) ** 2 < (size * 0.2) ** 2;
      const body = y > size * 0.62 && (x - cx) ** 2 + (y - size * 1.05) ** 2 < (size * 0.42) ** 2;
      const c = head || body ? light : base;
      raw.set(c, row + 1 + x * 3);
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8;  // bit depth
  ihdr[9] = 2;  // RGB
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

// The picture at a news web server path, or null when the path names none.
function pictureAt(pathname) {
  if (!pathname.startsWith('/' + PICTURE_DIR)) return null;
  const name = decodeURIComponent(pathname.slice(PICTURE_DIR.length + 1));
  const m = /^(.+?)(_min)?\.png$/.exec(name);
  if (!m || !(knownSource(m[1]) || /^bulk_\d+_\d+$/.test(m[1]))) return null;
  return picture(m[1], m[2] ? 96 : 240);
}

// A list far longer than any area has: `count` experts of language `lang` with every field
// filled and long titles (about 250 bytes a row), for the clients' bounds on what they read and
// build; their pictures are served as well. Made once per size and language.
const bulkLists = new Map();
function bulkExpertList(lang, count) {
  const key = lang + '/' + count;
  if (!bulkLists.has(key)) {
    const rows = [];
    for (let i = 0; i < count; i += 1) {
      const source = 'bulk_' + lang + '_' + i;
      rows.push({
        source,
        title: OTHER_TITLES[i % OTHER_TITLES.length] + ' ' + (AREA_NAMES[lang] || '') + ' No. ' + i
          + ' of the long list, with a title that goes on for a while',
        subdefault: i % 5 === 0 ? '1' : '0',
        flag: ['1', '2,3', '10', '4,6', '7', '5'][i % 6],
        sub: '0',
        lnumber: Number.isInteger(lang) ? lang : 0,
        image_min: PICTURE_DIR + source + '_min.png',
        image: PICTURE_DIR + source + '.png',
      });
    }
    bulkLists.set(key, Buffer.from(JSON.stringify({ dbres: rows }), 'utf8'));
  }
  return bulkLists.get(key);
}

module.exports = { expertList, bulkExpertList, pictureAt, PICTURE_DIR };
