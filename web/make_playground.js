// Makes web/playground.html, the page that tries the tools, as one file
// that opens from anywhere, offline, by a double click: the page's template
// with every script of it inline, each tool's module (as text for the
// worker that runs the tools) and the page's own module with their
// WebAssembly as base64, the samples and the sample menu.
//
//   node make_playground.js SOURCE_DIR WEB_BUILD_DIR OUTPUT_HTML VERSION
//
// VERSION, the suite's, is shown small at the page's foot (the page's own
// texts are in web/page_texts.js; a version reads the same in both
// languages).
'use strict';
const fs = require('fs');
const path = require('path');

const [sourceDir, webDir, output, version] = process.argv.slice(2);
if (!version) throw new Error('usage: node make_playground.js SOURCE_DIR WEB_BUILD_DIR OUTPUT_HTML VERSION');
const tools = ['madrel', 'kessra', 'fendra', 'lumo'];
const read = (file) => fs.readFileSync(file);
const base64 = (file) => read(file).toString('base64');

// A script's text inside a script element: "</script" would end the element.
function inline(text) {
  return '<script>\n' + text.replace(/<\/(script)/gi, '<\\/$1') + '\n</script>';
}

// Every sample folder (samples/<tool>/...) with args, temp.txt and title.
function samples() {
  const found = [];
  for (const tool of tools) {
    const walk = (dir) => {
      const names = fs.readdirSync(dir).sort();
      if (names.includes('args') && names.includes('temp.txt')) {
        const id = path.relative(path.join(sourceDir, 'samples'), dir).split(path.sep).join('/');
        const args = read(path.join(dir, 'args')).toString('utf8').split('\n').filter((a) => a !== '');
        found.push({ id: id, tool: tool, args: args,
                     selection: base64(path.join(dir, 'temp.txt')) });
      }
      for (const name of names) {
        if (fs.statSync(path.join(dir, name)).isDirectory()) walk(path.join(dir, name));
      }
    };
    walk(path.join(sourceDir, 'samples', tool));
  }
  return found;
}

// The sample menu with the pictures and command files beside it.
function sampleMenu() {
  const dir = path.join(sourceDir, 'samples', 'tabbo');
  const files = fs.readdirSync(dir).sort().filter((n) => /\.(bmp|bat)$/i.test(n))
    .map((n) => ({ name: n, bytes: base64(path.join(dir, n)) }));
  return { name: 'TabboMenu.txt', settings: base64(path.join(dir, 'TabboMenu.txt')), files: files };
}

const data = {
  samples: samples(),
  menu: sampleMenu(),
  fallbackPicture: base64(path.join(sourceDir, 'samples', 'tabbo', 'BitS0.bmp')),
  pageWasm: base64(path.join(webDir, 'page-module.wasm')),
};
const wasm = {};
for (const tool of tools) wasm[tool] = base64(path.join(webDir, tool + '-module.wasm'));

// The tools' modules and cadTools as text, for the worker that runs them
// (tool_runs.js), with the worker's own part.
const cadToolsSource = [...tools.map((tool) => read(path.join(webDir, tool + '-module.js')).toString('utf8')),
                        read(path.join(sourceDir, 'web', 'cad_tools.js')).toString('utf8')].join('\n');
const scripts = [
  'globalThis.playgroundData = ' + JSON.stringify(data) + ';',
  'globalThis.cadToolsWasm = ' + JSON.stringify(wasm) + ';',
  'globalThis.cadToolsSource = ' + JSON.stringify(cadToolsSource) + ';',
  'globalThis.runWorkerSource = ' + JSON.stringify(read(path.join(sourceDir, 'web', 'run_worker.js')).toString('utf8')) +
      ';',
  read(path.join(webDir, 'page-module.js')).toString('utf8'),
  read(path.join(sourceDir, 'web', 'tool_runs.js')).toString('utf8'),
  read(path.join(sourceDir, 'web', 'page_call.js')).toString('utf8'),
  read(path.join(sourceDir, 'web', 'page_texts.js')).toString('utf8'),
  read(path.join(sourceDir, 'web', 'playground.js')).toString('utf8'),
].map(inline).join('\n');

const template = read(path.join(sourceDir, 'web', 'playground.html')).toString('utf8');
if (!template.includes('<!--SCRIPTS-->')) throw new Error('the template has no <!--SCRIPTS--> place');
const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
const versionLine = '<p id="version" style="font-size: small; color: gray;">CadTools ' + escapeHtml(version) + '</p>';
const page = template.replace('<!--SCRIPTS-->', () => versionLine + '\n' + scripts);
fs.writeFileSync(output + '.partial', page);
fs.renameSync(output + '.partial', output);
