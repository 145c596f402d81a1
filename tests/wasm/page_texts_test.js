// The page's texts: every row of its table in English and in Japanese,
// every text the page shows taken from the table (a label by its id, no
// words written into the page itself), and every message in every guide of
// its language, as the programs' messages are.
//
//   node page_texts_test.js SOURCE_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const sourceDir = path.resolve(process.argv[2]);
const web = (name) => fs.readFileSync(path.join(sourceDir, 'web', name), 'utf8');
const { kPageTexts, kMessages } = require(path.join(sourceDir, 'web', 'page_texts.js'));

let passed = 0;
let failed = 0;
function check(ok, what) {
  if (ok) {
    passed += 1;
  } else {
    failed += 1;
    console.log('FAIL ' + what);
  }
}

const japanese = /[\u3040-\u30ff\u4e00-\u9fff\uff00-\uffef]/;
for (const [id, row] of Object.entries(kPageTexts)) {
  check(Array.isArray(row) && row.length === 2 && row.every((t) => typeof t === 'string' && t.trim() !== ''),
        id + ': a text in both languages');
  check(!japanese.test(row[0]) && japanese.test(row[1]), id + ': English first, then Japanese');
  const placeholders = (t) => (t.match(/\{\d\}/g) || []).sort().join();
  check(placeholders(row[0]) === placeholders(row[1]), id + ': the same placeholders in both');
}

// Ids the page names: data-text in the page, say('...') in its code.
const html = web('playground.html');
const code = web('playground.js');
const used = new Set();
for (const m of html.matchAll(/data-text="([^"]+)"/g)) used.add(m[1]);
for (const m of code.matchAll(/say\('([^']+)'/g)) used.add(m[1]);
for (const m of code.matchAll(/'(hint[A-Z]\w*|value[A-Z]\w*)'/g)) used.add(m[1]);
for (const id of used) check(id in kPageTexts, id + ': named by the page, in the table');
for (const id of Object.keys(kPageTexts)) {
  check(used.has(id) || code.includes("'" + id + "'"), id + ': in the table, shown by the page');
}

// No words in the page's markup outside the table: every element's own text
// is empty but for the names of the two languages, each in its own.
const body = html.slice(html.indexOf('<body>'), html.indexOf('<!--SCRIPTS-->'));
const words = body.replace(/<[^>]*>/g, '\n').split('\n').map((t) => t.trim()).filter((t) => t !== '');
check(words.join('|') === 'English|日本語', 'the page writes no words of its own: ' + words.join('|'));

// Each message in every guide of its language; what the page puts in
// ("{1}") a word in capitals there (FILE, FIELD).
function guideHolds(text, message) {
  const escaped = message.split(/\{\d\}/).map((part) => part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  return new RegExp(escaped.join('[A-Z][A-Z-]*')).test(text);
}
// Each message in every guide of its language.
const guides = [['README.md', 0], ['cmake/README-windows.txt.in', 0], ['README.ja.md', 1],
                ['cmake/README-windows.ja.txt.in', 1]];
for (const [guide, column] of guides) {
  // A Markdown table writes a "|" of its text as "\|".
  const text = fs.readFileSync(path.join(sourceDir, guide), 'utf8').replace(/\\\|/g, '|');
  for (const id of kMessages) check(guideHolds(text, kPageTexts[id][column]), id + ': in ' + guide);
}

console.log(passed + ' passed, ' + failed + ' failed');
process.exitCode = failed === 0 ? 0 : 1;
