// The page that tries the tools: the user's selection (a sample, a temp.txt,
// a DXF drawing, or points, segments and arcs drawn here), a tool with its
// options as a form and as option text, the tool run at every change by
// cadTools.run and the run drawn by the preview's own picture writer
// (pageCall 'draw'); and the menu editor for Tabbo's settings file. Every
// file the page reads or writes goes through the module that owns its
// format (pageCall); the page itself keeps only what the user did.
//
// The page's data (globalThis.playgroundData, made by make_playground.js):
// samples [{id, tool, title, args, selection (base64)}], menu {name,
// settings, files [{name, bytes}]}, fallbackPicture, pageWasm (base64); and
// globalThis.cadToolsWasm, each tool's WebAssembly as base64, which the page
// turns into the bytes cadTools takes.
// window.playground is what the tests and the benchmark look at.
(function () {
  'use strict';

  const data = globalThis.playgroundData;
  const $ = (id) => document.getElementById(id);
  const kProgramNames = { madrel: 'Madrel.exe', kessra: 'Kessra.exe', fendra: 'Fendra.exe', lumo: 'Lumo.exe' };
  const kPickRadius = 8;  // pixels within which a click takes a point or an element
  // A larger selection is refused: its picture would hold the browser up
  // for seconds at every change (10,000 elements take about 0.1 s).
  const kMostElements = 100000;

  // ---- Texts -------------------------------------------------------------

  let language = (navigator.languages || [navigator.language || 'en'])[0].toLowerCase().startsWith('ja') ? 'ja' : 'en';

  function say(id, ...args) {
    const row = kPageTexts[id];
    let text = row ? row[language === 'ja' ? 1 : 0] : id;
    args.forEach((a, i) => { text = text.split('{' + (i + 1) + '}').join(String(a)); });
    return text;
  }

  function showTexts() {
    document.documentElement.lang = language;
    document.title = say('pageTitle');
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = say(element.dataset.text);
    $('language').value = language;
    showModeHint();
    showElementCount();
    drawMenuAdded();
    if (lastDrawn) drawRun(lastDrawn.run, lastDrawn.token);
    if (menu.settings) refreshMenu();
    for (const input of document.querySelectorAll('[data-key]')) checkField(input);
  }

  // ---- Bytes -------------------------------------------------------------

  function bytesOfBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function base64OfBytes(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(binary);
  }

  function save(name, bytes, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    playground.saved.push({ name: name, bytes: base64OfBytes(bytes) });
    if (playground.saved.length > 20) playground.saved.shift();
  }

  async function readFile(input) {
    const file = input.files && input.files[0];
    if (!file) return null;
    try {
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    } catch (error) {
      return { name: file.name, bytes: null };
    }
  }

  function cp932(text) {
    const answer = pageCall.call('cp932', text);
    return answer.take() === '1' ? answer.takeBytes() : null;
  }

  // ---- The selection -----------------------------------------------------
  // Elements as the preview describes them: {option: '--point' | '--segment'
  // | '--arc' | '--circle', values: [numbers as text]}. `bytes` holds the
  // selection file as it was opened until the user changes it, so that a
  // sample or a temp.txt runs byte for byte as it is.

  let selection = { elements: [], scale: '1', group: '0', angle: '', bytes: null, tool: null };
  const undoStack = [];
  let mode = 'point';
  let pending = [];        // the clicks of a segment or arc being drawn
  let frame = null;        // where the drawing lies in the picture
  let drag = null;

  function copyOf(s) { return JSON.parse(JSON.stringify(s)); }

  function remember() {
    undoStack.push(copyOf(selection));
    if (undoStack.length > 200) undoStack.shift();
  }

  function changeSelection(change) {
    remember();
    change();
    selection.bytes = null;
    showElementCount();
    runSoon();
  }

  function showElementCount() { $('element-count').textContent = say('elements', selection.elements.length); }

  function showSelectionFields() {
    $('scale').value = selection.scale;
    $('group').value = selection.group;
    $('angle').value = selection.angle;
  }

  // Takes a selection file as the page's selection; false, saying so, for
  // one larger than the page takes.
  function takeSelectionFile(bytes, tool) {
    const answer = pageCall.call('readSelection', bytes, language);
    const scale = answer.take();
    const group = answer.take();
    const angle = answer.take();
    const count = answer.takeNumber();
    if (count > kMostElements) {
      $('selection-problem').textContent = say('selectionTooLarge');
      return false;
    }
    const elements = [];
    for (let i = 0; i < count; ++i) elements.push({ option: answer.take(), values: answer.take().split(',') });
    selection = { elements: elements, scale: scale, group: group, angle: angle, bytes: bytes, tool: tool };
    showSelectionFields();
    showElementCount();
    playground.selectionsTaken += 1;
    return true;
  }

  // The selection file for the tool: as opened, or written by the preview's
  // selection writer with the tool's keys for its picked points.
  function selectionBytes(tool) {
    if (selection.bytes && (selection.tool === null || selection.tool === tool)) return { bytes: selection.bytes };
    const parts = [];
    for (const e of selection.elements) parts.push(e.option, e.values.join(','));
    const answer = pageCall.call('writeSelection', tool, selection.scale, selection.group, selection.angle,
                                 selection.elements.length, ...parts, language);
    if (answer.take() === '1') return { bytes: answer.takeBytes() };
    return { problem: answer.take() };
  }

  // ---- Clicks on the drawing ---------------------------------------------

  function pixelOf(event) {
    const svg = $('picture').querySelector('svg');
    const point = svg.createSVGPoint();
    point.x = event.clientX;
    point.y = event.clientY;
    return point.matrixTransform(svg.getScreenCTM().inverse());
  }

  // The step a click is rounded to: 1, 2 or 5 times a power of ten, the
  // least that is kClickStep pixels or more, so that a click gives round
  // numbers at any scale and a click a pixel off gives the same number.
  const kClickStep = 4;
  function stepOf(scale) {
    const least = kClickStep / scale;
    const power = Math.pow(10, Math.floor(Math.log10(least)));
    for (const step of [1, 2, 5]) if (step * power >= least) return { step: step * power, power: power };
    return { step: 10 * power, power: 10 * power };
  }

  function rounded(value, grid) {
    const decimals = Math.max(0, -Math.floor(Math.log10(grid.power)));
    const text = (Math.round(value / grid.step) * grid.step).toFixed(decimals);
    return String(Number(text)) === '-0' ? '0' : String(Number(text));
  }

  function drawingPointOf(event) {
    const p = pixelOf(event);
    const grid = stepOf(frame.scale);
    return [rounded((p.x - frame.left) / frame.scale, grid), rounded((frame.top - p.y) / frame.scale, grid)];
  }

  function pixelOfDrawing(x, y) { return { x: frame.left + x * frame.scale, y: frame.top - y * frame.scale }; }

  // The points of an element that can be dragged: [value index of x, of y].
  function handlesOf(element) {
    if (element.option === '--point') return [[0, 1]];
    if (element.option === '--segment') return [[0, 1], [2, 3]];
    return [[0, 1]];  // an arc or a circle moves by its center
  }

  function nearestHandle(p) {
    let best = null;
    selection.elements.forEach((element, index) => {
      for (const [ix, iy] of handlesOf(element)) {
        const q = pixelOfDrawing(Number(element.values[ix]), Number(element.values[iy]));
        const d = Math.hypot(q.x - p.x, q.y - p.y);
        if (d <= kPickRadius && (!best || d < best.d)) best = { index: index, ix: ix, iy: iy, d: d };
      }
    });
    return best;
  }

  function distanceToElement(element, p) {
    const v = element.values.map(Number);
    if (element.option === '--point') {
      const q = pixelOfDrawing(v[0], v[1]);
      return Math.hypot(q.x - p.x, q.y - p.y);
    }
    if (element.option === '--segment') {
      const a = pixelOfDrawing(v[0], v[1]);
      const b = pixelOfDrawing(v[2], v[3]);
      const length2 = (b.x - a.x) ** 2 + (b.y - a.y) ** 2;
      const t = length2 > 0 ? Math.max(0, Math.min(1, ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length2)) : 0;
      return Math.hypot(a.x + t * (b.x - a.x) - p.x, a.y + t * (b.y - a.y) - p.y);
    }
    const c = pixelOfDrawing(v[0], v[1]);
    return Math.abs(Math.hypot(c.x - p.x, c.y - p.y) - v[2] * frame.scale);
  }

  function degreesOf(center, point) {
    const a = Math.atan2(Number(point[1]) - Number(center[1]), Number(point[0]) - Number(center[0])) * 180 / Math.PI;
    return a < 0 ? a + 360 : a;
  }

  function onPictureDown(event) {
    if (!frame || event.button !== 0) return;
    event.preventDefault();
    const p = pixelOf(event);
    const at = drawingPointOf(event);
    if (mode === 'point') {
      changeSelection(() => selection.elements.push({ option: '--point', values: at }));
    } else if (mode === 'move') {
      drag = nearestHandle(p);
    } else if (mode === 'delete') {
      let best = -1;
      let bestDistance = kPickRadius;
      selection.elements.forEach((element, index) => {
        const d = distanceToElement(element, p);
        if (d <= bestDistance) { best = index; bestDistance = d; }
      });
      if (best >= 0) changeSelection(() => selection.elements.splice(best, 1));
    } else {
      pending.push(at);
      if (mode === 'segment' && pending.length === 2) {
        const [a, b] = pending;
        pending = [];
        changeSelection(() => selection.elements.push({ option: '--segment', values: [a[0], a[1], b[0], b[1]] }));
      } else if (mode === 'arc' && pending.length === 3) {
        const [c, s, e] = pending;
        pending = [];
        const grid = stepOf(frame.scale);
        const radius = rounded(Math.hypot(Number(s[0]) - Number(c[0]), Number(s[1]) - Number(c[1])), grid);
        const start = rounded(degreesOf(c, s), { step: 0.1, power: 0.1 });
        const end = rounded(degreesOf(c, e), { step: 0.1, power: 0.1 });
        if (Number(radius) > 0) {
          changeSelection(() => selection.elements.push({ option: '--arc', values: [c[0], c[1], radius, start, end] }));
        }
      }
    }
  }

  function onPictureMove(event) {
    if (!drag) return;
    if (!drag.moved) remember();
    drag.moved = true;
    const at = drawingPointOf(event);
    const element = selection.elements[drag.index];
    element.values[drag.ix] = at[0];
    element.values[drag.iy] = at[1];
    selection.bytes = null;
    runSoon();
  }

  function onPictureUp() { drag = null; }

  function setMode(name) {
    mode = name;
    pending = [];
    for (const button of document.querySelectorAll('[data-mode]')) {
      button.setAttribute('aria-pressed', String(button.dataset.mode === mode));
    }
    showModeHint();
  }

  function showModeHint() {
    const hints = { point: 'hintPoint', move: 'hintMove', segment: 'hintSegment', arc: 'hintArc', delete: 'hintDelete' };
    $('mode-hint').textContent = say(hints[mode]);
  }

  // ---- Options: the form and the option text -----------------------------

  const forms = {
    kessra: {
      fields: { D: ['kessra-count'], L: ['kessra-length'], E: ['kessra-every'], T: ['kessra-pitch', 'kessra-tick'],
                R: ['kessra-pitch', 'kessra-band'], N: ['kessra-pitch', 'kessra-wave', 'kessra-radius'] },
      text() {
        const m = $('kessra-mode').value;
        return '/' + m + this.fields[m].map((id) => $(id).value.trim()).join('-');
      },
      show(text) {
        const m = /^\/([DLETRN])([^ ]*)$/.exec(text);
        if (!m) return false;
        const values = m[2].split('-');
        if (values.length !== this.fields[m[1]].length) return false;
        $('kessra-mode').value = m[1];
        this.fields[m[1]].forEach((id, i) => { $(id).value = values[i]; });
        return true;
      },
    },
    madrel: {
      text() {
        const ratio = $('madrel-ratio').value.trim();
        return '/' + $('madrel-count').value.trim() + (ratio ? '.' + ratio : '');
      },
      show(text) {
        const m = /^\/([^ .]*)(?:\.([^ .]*))?$/.exec(text);
        if (!m) return false;
        $('madrel-count').value = m[1];
        $('madrel-ratio').value = m[2] || '';
        return true;
      },
    },
    fendra: {
      text() { return '/' + $('fendra-angle').value.trim() + ' /' + $('fendra-length').value.trim(); },
      show(text) {
        const m = /^\/([^ ]*) \/([^ ]*)$/.exec(text);
        if (!m) return false;
        $('fendra-angle').value = m[1];
        $('fendra-length').value = m[2];
        return true;
      },
    },
    lumo: {
      text() {
        const ends = $('lumo-ends').value;
        return '/' + $('lumo-left').value.trim() + '..' + $('lumo-right').value.trim() + (ends ? '..' + ends : '');
      },
      show(text) {
        const m = /^\/([^ .]*)\.\.([^ .]*)(?:\.\.([12]))?$/.exec(text);
        if (!m) return false;
        $('lumo-left').value = m[1];
        $('lumo-right').value = m[2];
        $('lumo-ends').value = m[3] || '';
        return true;
      },
    },
  };

  function tool() { return $('tool').value; }

  function showToolForm() {
    for (const name of Object.keys(forms)) $('form-' + name).hidden = name !== tool();
    const kessraMode = $('kessra-mode').value;
    for (const label of document.querySelectorAll('#form-kessra [data-modes]')) {
      label.hidden = !label.dataset.modes.includes(kessraMode);
    }
  }

  // The option text as the form gives it, or the form as the text gives it.
  function optionsFromForm() {
    $('options').value = forms[tool()].text();
    $('options-note').textContent = '';
    optionsChanged();
  }

  function formFromOptions() {
    const shown = forms[tool()].show($('options').value.trim().replace(/\s+/g, ' '));
    $('options-note').textContent = shown ? '' : say('optionNotInForm');
    showToolForm();
    optionsChanged();
  }

  function optionList() { return $('options').value.trim().split(/\s+/).filter((o) => o !== ''); }

  // The line of a command file that starts the tool with these options, or
  // null where an option holds a character that a command file reads as its
  // own (it would start something else, or pass other options than shown).
  function commandLine() {
    const options = optionList();
    if (options.some((o) => /[&|<>^"%\x00-\x1f]/.test(o))) return null;
    return '"%~dp0' + kProgramNames[tool()] + '"' + options.map((o) => ' ' + o).join('');
  }

  function optionsChanged() {
    const line = commandLine();
    $('command-line').value = line === null ? '' : line;
    $('command-problem').textContent = line === null ? say('optionsNotForBatch') : '';
    runSoon();
  }

  async function copyCommandLine() {
    const text = $('command-line').value;
    if (!text) return;
    try {
      await navigator.clipboard.writeText(text);
    } catch (error) {
      $('command-line').select();
      document.execCommand('copy');
    }
    $('copied').textContent = say('copied');
    setTimeout(() => { $('copied').textContent = ''; }, 2000);
  }

  function saveCommandFile() {
    const line = commandLine();
    if (line === null) return;
    const bytes = cp932('@echo off\r\n' + line + '\r\n');
    if (bytes) save(tool() + '.bat', bytes); else $('command-problem').textContent = say('optionsNotAscii');
  }

  // ---- Running and drawing -----------------------------------------------

  let running = false;
  let again = false;
  let lastDrawn = null;
  let changedAt = 0;

  function runSoon() {
    changedAt = performance.now();
    if (running) { again = true; return; }
    running = true;
    runOnce().finally(() => {
      running = false;
      if (again) { again = false; runSoon(); }
    });
  }

  async function runOnce() {
    const started = changedAt;
    const name = tool();
    const options = optionList();
    const given = selectionBytes(name);
    $('selection-problem').textContent = given.problem || '';
    if (given.problem) return;
    const runStarted = performance.now();
    let run;
    try {
      run = await cadTools.run(name, given.bytes, options);
    } catch (error) {
      showMessages([], error.name === 'CadToolsAborted' ? say('selectionTooLarge') : String(error));
      return;
    }
    const runTime = performance.now() - runStarted;
    const token = { tool: name, options: options, selection: given.bytes };
    drawRun(run, token);
    const drawnAt = performance.now();
    playground.lastRun = { tool: name, options: options, selection: base64OfBytes(given.bytes),
                           result: run.result ? base64OfBytes(run.result) : null, messages: run.messages,
                           status: run.status };
    playground.timings.push({ change: started, drawn: drawnAt, run: runTime });
    if (playground.timings.length > 1000) playground.timings.shift();
    playground.runs += 1;
  }

  function optional(bytes) { return bytes ? ['1', bytes] : ['0', '']; }

  function drawRun(run, token) {
    lastDrawn = { run: run, token: token };
    const title = [token.tool].concat(token.options).join(' ');
    const answer = pageCall.call('draw', token.tool, title, ...optional(token.selection), ...optional(run.result),
                                 run.messages, String(run.status), language);
    const svg = answer.take();
    frame = { scale: answer.takeNumber(), left: answer.takeNumber(), top: answer.takeNumber() };
    const toldCount = answer.takeNumber();
    const told = [];
    for (let i = 0; i < toldCount; ++i) { answer.take(); told.push(answer.take()); }
    $('picture').innerHTML = svg;
    playground.svg = svg;
    showMessages(told, run.status !== 0 ? say('exitStatus', run.status) : '');
  }

  function showMessages(lines, last) {
    const all = lines.concat(last ? [last] : []);
    $('messages').textContent = all.length ? all.join('\n') : say('noMessages');
  }

  function saveResult() {
    if (lastDrawn && lastDrawn.run.result) save('jwc_temp.txt', lastDrawn.run.result);
  }

  function saveSvg() {
    if (playground.svg) save(tool() + '.svg', new TextEncoder().encode(playground.svg), 'image/svg+xml');
  }

  function saveDxf() {
    if (!lastDrawn) return;
    const answer = pageCall.call('dxfOfRun', lastDrawn.token.tool, lastDrawn.token.selection,
                                 lastDrawn.run.result || new Uint8Array(0));
    save(lastDrawn.token.tool + '.dxf', answer.takeBytes());
  }

  function saveSelection() {
    const given = selectionBytes(tool());
    if (given.bytes) save('temp.txt', given.bytes);
  }

  // ---- Samples and files -------------------------------------------------

  function startSample(id) {
    const sample = data.samples.find((s) => s.id === id);
    $('tool').value = sample.tool;
    takeSelectionFile(bytesOfBase64(sample.selection), sample.tool);
    undoStack.length = 0;
    $('options').value = sample.args.join(' ');
    showToolForm();
    formFromOptions();
  }

  async function openSelection() {
    const file = await readFile($('open-selection'));
    if (!file) return;
    if (!file.bytes) { $('selection-problem').textContent = say('fileUnreadable'); return; }
    const before = copyOf(selection);
    if (!takeSelectionFile(file.bytes, tool())) return;
    undoStack.push(before);
    runSoon();
  }

  let dxfFile = null;

  async function openDxf() {
    const file = await readFile($('open-dxf'));
    if (!file) return;
    if (!file.bytes) { $('selection-problem').textContent = say('fileUnreadable'); return; }
    dxfFile = file;
    const answer = takeDxf([], '');
    const layers = answer.layers;
    for (const list of [$('dxf-layers'), $('dxf-point-layer')]) list.textContent = '';
    const none = document.createElement('option');
    none.value = '';
    none.textContent = say('dxfNoPointLayer');
    $('dxf-point-layer').appendChild(none);
    for (const layer of layers) {
      for (const list of [$('dxf-layers'), $('dxf-point-layer')]) {
        const option = document.createElement('option');
        option.value = layer;
        option.textContent = layer;
        list.appendChild(option);
      }
    }
    $('dxf-choice').hidden = false;
  }

  function takeDxf(layers, pointLayer) {
    const answer = pageCall.call('readDxf', dxfFile.bytes, dxfFile.name, tool(), pointLayer, selection.scale,
                                 selection.group, selection.angle, layers.length, ...layers, language);
    const usable = answer.take() === '1';
    const text = answer.takeBytes();
    const layerCount = answer.takeNumber();
    const names = [];
    for (let i = 0; i < layerCount; ++i) names.push(answer.take());
    const toldCount = answer.takeNumber();
    const told = [];
    for (let i = 0; i < toldCount; ++i) { answer.take(); told.push(answer.take()); }
    return { usable: usable, text: text, layers: names, told: told };
  }

  function takeDxfSelection() {
    const layers = Array.from($('dxf-layers').selectedOptions).map((o) => o.value);
    const taken = takeDxf(layers, $('dxf-point-layer').value);
    $('dxf-told').textContent = taken.told.join('\n');
    if (!taken.usable) return;
    const before = copyOf(selection);
    if (!takeSelectionFile(taken.text, tool())) return;
    undoStack.push(before);
    runSoon();
  }

  function selectionFieldChanged() {
    changeSelection(() => {
      selection.scale = $('scale').value.trim();
      selection.group = $('group').value.trim();
      selection.angle = $('angle').value.trim();
    });
  }

  function undo() {
    if (!undoStack.length) return;
    selection = undoStack.pop();
    showSelectionFields();
    showElementCount();
    runSoon();
  }

  // ---- The menu editor ---------------------------------------------------

  const kEntryFields = ['caption', 'picture', 'command', 'editor', 'buttonColor', 'textColor'];
  const menu = { name: 'menu.txt', original: null, settings: null, files: [], savedAsUtf8: false };

  function readMenuModel(answer) {
    const settings = { title: answer.take(), tabs: [], entries: [] };
    for (let t = 0; t < 5; ++t) settings.tabs.push(answer.take());
    for (let e = 0; e < 50; ++e) {
      const entry = {};
      for (const field of kEntryFields) entry[field] = answer.take();
      settings.entries.push(entry);
    }
    return settings;
  }

  function menuFiles() {
    const parts = [];
    for (const file of menu.files) parts.push(file.name, file.bytes);
    parts.push('*fallback', bytesOfBase64(data.fallbackPicture));
    return [menu.files.length + 1].concat(parts);
  }

  // The sheet and the problems of `bytes`; with `takeModel` the editor's
  // fields take the settings too.
  function checkMenu(bytes, takeModel) {
    const answer = pageCall.call('menu', bytes, menu.name, language, ...menuFiles());
    menu.savedAsUtf8 = answer.take() === '1';
    $('menu-sheet').innerHTML = answer.take();
    const count = answer.takeNumber();
    const lines = [];
    for (let i = 0; i < count; ++i) {
      const line = answer.takeNumber();
      const text = answer.take();
      lines.push((line > 0 ? say('menuLine', line) + ': ' : '') + text);
    }
    $('menu-problems').textContent = lines.length ? lines.join('\n') : say('menuNoProblems');
    $('menu-utf8').hidden = !menu.savedAsUtf8;
    const settings = readMenuModel(answer);
    if (takeModel) menu.settings = settings;
    playground.menuProblems = lines;
  }

  // The text the editor would save now: the file as opened, changed where
  // the user changed it (the settings writer keeps every other line).
  function editedMenuBytes() {
    const parts = [menu.settings.title].concat(menu.settings.tabs);
    for (const entry of menu.settings.entries) for (const field of kEntryFields) parts.push(entry[field]);
    const answer = pageCall.call('writeMenu', menu.original, ...parts);
    return answer.take() === '1' ? answer.takeBytes() : null;
  }

  function refreshMenu() {
    const bytes = editedMenuBytes();
    $('menu-save-problem').textContent = bytes ? '' : say('menuNotSaved');
    checkMenu(bytes || menu.original, false);
  }

  function openMenu(name, bytes, files) {
    menu.name = name;
    menu.original = bytes;
    menu.files = files;
    checkMenu(bytes, true);
    $('menu-convert-problem').textContent = '';
    drawMenuAdded();
    showMenuFields();
    playground.menusOpened += 1;
  }

  function startSampleMenu() {
    openMenu(data.menu.name, bytesOfBase64(data.menu.settings),
             data.menu.files.map((f) => ({ name: f.name, bytes: bytesOfBase64(f.bytes) })));
  }

  async function openMenuFile() {
    const file = await readFile($('menu-open'));
    if (!file) return;
    if (!file.bytes) { $('menu-save-problem').textContent = say('fileUnreadable'); return; }
    openMenu(file.name, file.bytes, menu.files);
  }

  // A file name as the page's module matches it (FileNameKey): ASCII letters
  // folded, every other character as it is, so two names are one file here
  // exactly when they are one file there.
  function fileNameKey(name) {
    return name.replace(/[A-Z]/g, (c) => c.toLowerCase());
  }

  async function addMenuFiles() {
    for (const file of Array.from($('menu-files').files)) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      menu.files = menu.files.filter((f) => fileNameKey(f.name) !== fileNameKey(file.name));
      menu.files.push({ name: file.name, bytes: bytes });
    }
    drawMenuAdded();
    if (menu.settings) refreshMenu();
    playground.filesAdded += 1;
  }

  function drawMenuAdded() {
    $('menu-added').textContent = menu.files.length ? say('menuAdded', menu.files.map((f) => f.name).join(', ')) : '';
  }

  function convertMenu() {
    let text = new TextDecoder().decode(menu.original);
    if (text.charCodeAt(0) === 0xfeff) text = text.slice(1);
    const bytes = cp932(text);
    if (!bytes) { $('menu-convert-problem').textContent = say('menuNotConverted'); return; }
    openMenu(menu.name, bytes, menu.files);
  }

  function currentEntry() { return Number($('menu-tab').value) * 10 + Number($('menu-button').value); }

  function hexOf(rgb) {
    return '#' + rgb.split(',').map((v) => Number(v).toString(16).padStart(2, '0')).join('');
  }

  function rgbOf(hex) {
    return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(',');
  }

  function showMenuFields() {
    if (!menu.settings) return;
    $('menu-title').value = menu.settings.title;
    menu.settings.tabs.forEach((name, t) => { $('menu-tab-name-' + t).value = name; });
    const entry = menu.settings.entries[currentEntry()];
    for (const field of ['caption', 'picture', 'command', 'editor']) $('menu-' + field).value = entry[field];
    $('menu-button-color').value = hexOf(entry.buttonColor);
    $('menu-text-color').value = hexOf(entry.textColor);
    for (const input of document.querySelectorAll('[data-key]')) checkField(input);
  }

  // A value the file cannot hold is refused at its field, with why.
  function checkField(input) {
    const problem = pageCall.call('checkValue', input.dataset.key, input.value).take();
    const why = { blank: 'valueBlank', cp932: 'valueCp932', long: 'valueLong' }[problem];
    input.classList.toggle('refused', Boolean(why));
    const place = document.querySelector('[data-why="' + input.id + '"]');
    if (place) place.textContent = why ? say(why) : '';
    return !why;
  }

  function menuFieldChanged(input) {
    if (!menu.settings || !checkField(input)) return;
    const key = input.dataset.key;
    if (key === 'title') {
      menu.settings.title = input.value;
    } else if (key === 'tab') {
      menu.settings.tabs[Number(input.dataset.tab)] = input.value;
    } else {
      menu.settings.entries[currentEntry()][key] = input.value;
    }
    refreshMenu();
  }

  function menuColorChanged() {
    if (!menu.settings) return;
    const entry = menu.settings.entries[currentEntry()];
    entry.buttonColor = rgbOf($('menu-button-color').value);
    entry.textColor = rgbOf($('menu-text-color').value);
    refreshMenu();
  }

  function saveMenu() {
    if (!menu.settings) return;
    const bytes = editedMenuBytes();
    $('menu-save-problem').textContent = bytes ? '' : say('menuNotSaved');
    if (bytes) save(menu.name, bytes);
  }

  function buildMenuFields() {
    for (let t = 0; t < 5; ++t) {
      const input = document.createElement('input');
      input.type = 'text';
      input.id = 'menu-tab-name-' + t;
      input.dataset.key = 'tab';
      input.dataset.tab = String(t);
      const why = document.createElement('span');
      why.className = 'why';
      why.dataset.why = input.id;
      const label = document.createElement('label');
      label.append(t + ' ', input, why);
      $('menu-tab-names').appendChild(label);
      const tabOption = document.createElement('option');
      tabOption.value = tabOption.textContent = String(t);
      $('menu-tab').appendChild(tabOption);
    }
    for (let b = 1; b <= 9; ++b) {
      const option = document.createElement('option');
      option.value = option.textContent = String(b);
      $('menu-button').appendChild(option);
    }
  }

  // ---- Starting ----------------------------------------------------------

  function showPanel(name) {
    $('tools-panel').hidden = name !== 'tools';
    $('menu-panel').hidden = name !== 'menu';
    $('tab-tools').setAttribute('aria-selected', String(name === 'tools'));
    $('tab-menu').setAttribute('aria-selected', String(name === 'menu'));
    if (name === 'menu' && !menu.settings) startSampleMenu();
  }

  function listen() {
    $('language').addEventListener('change', () => { language = $('language').value; showTexts(); });
    $('tab-tools').addEventListener('click', () => showPanel('tools'));
    $('tab-menu').addEventListener('click', () => showPanel('menu'));
    $('sample').addEventListener('change', () => startSample($('sample').value));
    $('open-selection').addEventListener('change', openSelection);
    $('open-dxf').addEventListener('change', openDxf);
    $('dxf-take').addEventListener('click', takeDxfSelection);
    for (const id of ['scale', 'group', 'angle']) $(id).addEventListener('change', selectionFieldChanged);
    for (const button of document.querySelectorAll('[data-mode]')) {
      button.addEventListener('click', () => setMode(button.dataset.mode));
    }
    $('undo').addEventListener('click', undo);
    $('save-selection').addEventListener('click', saveSelection);
    $('tool').addEventListener('change', () => { showToolForm(); optionsFromForm(); });
    $('kessra-mode').addEventListener('change', () => { showToolForm(); optionsFromForm(); });
    // A select tells its choice by 'change' alone in some browsers; a field
    // emptied at once, too.
    for (const input of document.querySelectorAll('.tool-form input, .tool-form select')) {
      if (input.id === 'kessra-mode') continue;
      input.addEventListener('input', optionsFromForm);
      input.addEventListener('change', () => { if ($('options').value !== forms[tool()].text()) optionsFromForm(); });
    }
    $('options').addEventListener('input', formFromOptions);
    $('copy-command').addEventListener('click', copyCommandLine);
    $('save-command').addEventListener('click', saveCommandFile);
    $('save-result').addEventListener('click', saveResult);
    $('save-svg').addEventListener('click', saveSvg);
    $('save-dxf').addEventListener('click', saveDxf);
    $('picture').addEventListener('mousedown', onPictureDown);
    window.addEventListener('mousemove', onPictureMove);
    window.addEventListener('mouseup', onPictureUp);
    $('menu-sample').addEventListener('click', startSampleMenu);
    $('menu-open').addEventListener('change', openMenuFile);
    $('menu-files').addEventListener('change', addMenuFiles);
    $('menu-convert').addEventListener('click', convertMenu);
    $('menu-save').addEventListener('click', saveMenu);
    for (const input of document.querySelectorAll('[data-key]')) {
      input.addEventListener('input', () => menuFieldChanged(input));
    }
    for (const id of ['menu-tab', 'menu-button']) $(id).addEventListener('change', showMenuFields);
    for (const id of ['menu-button-color', 'menu-text-color']) $(id).addEventListener('input', menuColorChanged);
  }

  // Counters of what ends later than the event that starts it (a file is
  // read while the page goes on), for the tests to wait on.
  const playground = { ready: false, runs: 0, timings: [], saved: [], lastRun: null, svg: '', menuProblems: [],
                       selectionsTaken: 0, menusOpened: 0, filesAdded: 0,
                       say: say, setLanguage: (l) => { language = l; showTexts(); },
                       menuBytes: () => (menu.settings ? base64OfBytes(editedMenuBytes() || new Uint8Array(0)) : null),
                       frame: () => frame, idle: () => !running };
  window.playground = playground;

  async function start() {
    buildMenuFields();
    for (const sample of data.samples) {
      const option = document.createElement('option');
      option.value = sample.id;
      option.textContent = sample.title;
      $('sample').appendChild(option);
    }
    listen();
    setMode('point');
    for (const tool of Object.keys(cadToolsWasm)) cadToolsWasm[tool] = bytesOfBase64(cadToolsWasm[tool]);
    await pageCall.start(bytesOfBase64(data.pageWasm));
    showTexts();
    startSample(data.samples[0].id);
    $('status').removeAttribute('data-text');
    $('status').textContent = '';
    playground.ready = true;
  }

  start();
})();
