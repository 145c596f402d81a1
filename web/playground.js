// The page that tries the tools: the user's selection (a sample, a temp.txt,
// a DXF drawing, or points, segments and arcs drawn here), a tool with its
// options as a form and as option text, the tool run at every change by
// cadTools.run (off the page's thread: toolRuns) and the run drawn by the
// preview's own picture writer
// (pageCall 'draw'); and the menu editor for Tabbo's settings file. Every
// file the page reads or writes goes through the module that owns its
// format (pageCall); the page itself keeps only what the user did.
//
// The page's data (globalThis.playgroundData, made by make_playground.js):
// samples [{id, tool, args, selection (base64)}], menu {name,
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

  // The language chosen on this page before, else the browser's first.
  const kLanguageKey = 'playground.language';
  function storedLanguage() {
    try {
      return localStorage.getItem(kLanguageKey);
    } catch (error) {
      return null;  // a browser that keeps nothing for a file:// page
    }
  }
  function browserLanguage() {
    return (navigator.languages || [navigator.language || 'en'])[0].toLowerCase().startsWith('ja') ? 'ja' : 'en';
  }
  let language = ['en', 'ja'].includes(storedLanguage()) ? storedLanguage() : browserLanguage();

  function chooseLanguage(chosen) {
    language = chosen;
    try {
      localStorage.setItem(kLanguageKey, chosen);
    } catch (error) {
      // kept for this visit only
    }
    showTexts();
    runSoon();  // what the page's module told, worded again
    if (dxfFile && !$('dxf-choice').hidden && $('dxf-told').textContent) tellAsIs('dxf-told', takenDxf().told.join('\n'));
  }

  function say(id, ...args) {
    const row = kPageTexts[id];
    let text = row ? row[language === 'ja' ? 1 : 0] : id;
    args.forEach((a, i) => { text = text.split('{' + (i + 1) + '}').join(String(a)); });
    return text;
  }

  // The notes shown at places of the page ({place: [text id, arguments]}),
  // worded again when the language changes.
  const notes = {};

  // Shows the page's text `id` (null: nothing) at the element `place`.
  function tell(place, id, ...args) {
    if (id === null) delete notes[place]; else notes[place] = [id, args];
    $(place).textContent = id === null ? '' : say(id, ...args);
  }

  // Shows `text`, worded by the page's module in the language of the
  // moment, at `place`.
  function tellAsIs(place, text) {
    delete notes[place];
    $(place).textContent = text;
  }

  function showTexts() {
    document.documentElement.lang = language;
    document.title = say('pageTitle');
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = say(element.dataset.text);
    for (const option of $('sample').options) option.textContent = sampleName(option.value);
    for (const [place, [id, args]] of Object.entries(notes)) $(place).textContent = say(id, ...args);
    $('language').value = language;
    showModeHint();
    showElementCount();
    drawMenuAdded();
    redraw();
    if (menu.settings) refreshMenu();
    for (const input of document.querySelectorAll('[data-key]')) checkField(input);
  }

  const kSampleTexts = {
    'kessra': 'sampleKessra', 'kessra/ticks': 'sampleKessraTicks', 'kessra/band': 'sampleKessraBand',
    'kessra/wave': 'sampleKessraWave', 'kessra/length': 'sampleKessraLength', 'kessra/pitch': 'sampleKessraPitch',
    'madrel': 'sampleMadrel', 'madrel/equal': 'sampleMadrelEqual', 'fendra': 'sampleFendra',
    'fendra/closed': 'sampleFendraClosed', 'fendra/four-points': 'sampleFendraFourPoints', 'lumo': 'sampleLumo',
    'lumo/straight': 'sampleLumoStraight', 'lumo/outline': 'sampleLumoOutline',
  };

  // A sample as the guide names it, with its options; a sample the table
  // does not name yet, by its folder.
  function sampleName(id) {
    if (id === '') return say('sampleEmpty');
    const sample = data.samples.find((s) => s.id === id);
    const name = kSampleTexts[id] ? say(kSampleTexts[id]) : id;
    return name + ' (' + sample.args.join(' ') + ')';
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
  const redoStack = [];
  let mode = 'point';
  let pending = [];        // the clicks of a segment or arc being drawn
  let frame = null;        // where the drawing lies in the picture
  let drag = null;

  // A copy to undo to: the elements copied, the opened file's bytes shared
  // (the page never changes them in place).
  function copyOf(s) {
    return Object.assign({}, s, { elements: s.elements.map((e) => ({ option: e.option, values: e.values.slice() })) });
  }

  // A step of the history: the selection with the tool and options it was
  // shown with (a sample changes all three).
  function snapshot() { return { selection: copyOf(selection), tool: tool(), options: $('options').value }; }

  // A new change starts a new line of history: what was undone before it
  // can no longer be redone.
  function rememberAs(before) {
    undoStack.push(before);
    if (undoStack.length > 200) undoStack.shift();
    redoStack.length = 0;
  }

  function remember() { rememberAs(snapshot()); }

  // The drawing changed since it was last opened, taken from a sample or
  // saved: a sample or file that would replace it asks first.
  let drawingUnsaved = false;

  function drawingChanged() {
    edited = true;
    drawingUnsaved = true;
  }

  function mayReplaceDrawing() { return !drawingUnsaved || window.confirm(say('replaceUnsaved')); }

  function changeSelection(change) {
    drawingChanged();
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

  // Takes a selection file (named `name`) as the page's selection; false,
  // saying so and keeping the selection, for one larger than the page
  // takes, or for one that is no selection file at all (binary, or text
  // none of whose lines is of the format).
  function takeSelectionFile(bytes, tool, name) {
    const answer = pageCall.call('readSelection', bytes, language);
    const scale = answer.take();
    const group = answer.take();
    const angle = answer.take();
    const count = answer.takeNumber();
    if (count > kMostElements) {
      tell('selection-problem', 'selectionTooLarge');
      return false;
    }
    const elements = [];
    for (let i = 0; i < count; ++i) elements.push({ option: answer.take(), values: answer.take().split(',') });
    const leftOut = answer.takeNumber();
    for (let i = 0; i < leftOut; ++i) answer.take();
    if (answer.take() !== '1') {
      tell('selection-problem', 'notSelectionFile', name);
      return false;
    }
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
    const field = answer.take();
    const problem = answer.take();
    return { field: field, problem: problem };
  }

  const kFieldProblems = { scale: 'scaleTakes', group: 'groupTakes', angle: 'angleTakes' };

  // A value of the selection the tools cannot take, said at its field in
  // the page's words; nothing when every value is good.
  function showSelectionProblem(given) {
    for (const field of Object.keys(kFieldProblems)) $(field).classList.toggle('refused', given.field === field);
    if (kFieldProblems[given.field]) {
      tell('selection-problem', kFieldProblems[given.field], $(given.field).value.trim());
    } else {
      tellAsIs('selection-problem', given.problem || '');
    }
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

  // A click (or a typed point) at the drawing point `at` ([x, y] as text)
  // in the current mode; `p`, its pixel, picks what is under it.
  function actAt(at, p) {
    if (mode === 'point') {
      changeSelection(() => selection.elements.push({ option: '--point', values: at }));
    } else if (mode === 'delete') {
      let best = -1;
      let bestDistance = kPickRadius;
      selection.elements.forEach((element, index) => {
        const d = distanceToElement(element, p);
        if (d <= bestDistance) { best = index; bestDistance = d; }
      });
      if (best >= 0) changeSelection(() => selection.elements.splice(best, 1));
    } else if (mode === 'segment' || mode === 'arc') {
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

  function onPictureDown(event) {
    if (!frame || event.button !== 0) return;
    event.preventDefault();
    const p = pixelOf(event);
    if (mode === 'move') {
      drag = nearestHandle(p);
    } else if (mode === 'pan') {
      panning = { x: event.clientX, y: event.clientY };
    } else {
      actAt(pointerPoint(event).at, p);
      drawOverlay(pointerPoint(event));
    }
  }

  let panning = null;

  function onPictureMove(event) {
    if (panning) {
      const svg = $('picture').querySelector('svg');
      const ratio = svg.width.baseVal.value / svg.getBoundingClientRect().width;
      const dx = (event.clientX - panning.x) * ratio;
      const dy = (event.clientY - panning.y) * ratio;
      panning = { x: event.clientX, y: event.clientY };
      pan(dx, dy);
      return;
    }
    const over = frame && event.target.closest && event.target.closest('#picture svg');
    if (!drag) {
      const cursor = over ? pointerPoint(event) : null;
      showCursorAt(cursor);
      drawOverlay(cursor);
      return;
    }
    if (!drag.moved) remember();
    drag.moved = true;
    drawingChanged();
    const at = drawingPointOf(event);
    const element = selection.elements[drag.index];
    element.values[drag.ix] = at[0];
    element.values[drag.iy] = at[1];
    selection.bytes = null;
    runSoon();
  }

  function onPictureUp() {
    drag = null;
    panning = null;
  }

  // A point typed as "x, y" (or "x y"), taken as a click there.
  function typedPoint() {
    const m = /^\s*(-?\d+(?:\.\d+)?)\s*[, ]\s*(-?\d+(?:\.\d+)?)\s*$/.exec($('typed').value);
    if (!m || !frame) {
      tell('typed-problem', 'typedTakes', $('typed').value);
      return;
    }
    tell('typed-problem', null);
    const at = [String(Number(m[1])), String(Number(m[2]))];
    actAt(at, pixelOfDrawing(Number(at[0]), Number(at[1])));
    $('typed').value = '';
  }

  function setMode(name) {
    mode = name;
    pending = [];
    drawOverlay(null);
    for (const button of document.querySelectorAll('[data-mode]')) {
      button.setAttribute('aria-pressed', String(button.dataset.mode === mode));
    }
    showModeHint();
  }

  function showModeHint() {
    const hints = { point: 'hintPoint', move: 'hintMove', segment: 'hintSegment', arc: 'hintArc', delete: 'hintDelete',
                    pan: 'hintPan' };
    $('mode-hint').textContent = say(hints[mode]);
  }

  // ---- The view: zoom, pan, fit --------------------------------------------
  // The frame the picture keeps while the drawing changes ({scale, left,
  // top, height}: drawing point (x, y) at pixel (left + x * scale, top - y *
  // scale)); null: fit the next picture to its figures, then keep that.
  let keptFrame = null;
  let emptyView = false;  // an empty start: a box of the drawing, not its figures
  const kEmptyBox = [0, 0, 100, 60];
  const kZoomStep = 1.25;
  // The step a click rounds to stays between these, however far one zooms.
  const kLeastScale = 1e-6;
  const kMostScale = 1e6;

  function viewParts() {
    if (keptFrame) return ['frame', keptFrame.scale, keptFrame.left, keptFrame.top, keptFrame.height];
    if (emptyView) return ['box', ...kEmptyBox];
    return ['fit'];
  }

  function redraw() {
    if (lastDrawn && !lastDrawn.undrawn) drawRun(lastDrawn.run, lastDrawn.token);
  }

  function fitView() {
    keptFrame = null;
    emptyView = !selection.elements.length;
    redraw();
  }

  // Zooms by `factor` about the picture pixel `at` (the center of the
  // drawing's area when not given).
  function zoom(factor, at) {
    if (!keptFrame) return;
    const scale = Math.min(kMostScale, Math.max(kLeastScale, keptFrame.scale * factor));
    const f = scale / keptFrame.scale;
    const svg = $('picture').querySelector('svg');
    const p = at || { x: svg.width.baseVal.value / 2, y: keptFrame.top - (keptFrame.top - keptFrame.height / 2) };
    keptFrame = { scale: scale, left: p.x - (p.x - keptFrame.left) * f, top: p.y - (p.y - keptFrame.top) * f,
                  height: keptFrame.height };
    redraw();
  }

  function pan(dx, dy) {
    if (!keptFrame) return;
    keptFrame = Object.assign({}, keptFrame, { left: keptFrame.left + dx, top: keptFrame.top + dy });
    redraw();
  }

  // Two fingers zoom about their midpoint and carry the view along with it.
  let pinch = null;

  function pinchOf(touches) {
    const [a, b] = [touches[0], touches[1]];
    const middle = pixelOf({ clientX: (a.clientX + b.clientX) / 2, clientY: (a.clientY + b.clientY) / 2 });
    return { distance: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY), middle: middle };
  }

  // A pinch goes on at the parts of the picture the fingers first touched,
  // which a redraw takes out of the page (events then reach them alone).
  function onTouch(event) {
    const starts = event.type === 'touchstart';
    if (!frame || !keptFrame || event.touches.length !== 2 || (!starts && !pinch)) {
      pinch = null;
      return;
    }
    event.preventDefault();
    if (starts) {
      for (const finger of Array.from(event.touches)) {
        for (const name of ['touchmove', 'touchend']) finger.target.addEventListener(name, onTouch, { passive: false });
      }
    }
    const now = pinchOf(event.touches);
    if (pinch && pinch.distance > 0 && now.distance > 0) {
      pan(now.middle.x - pinch.middle.x, now.middle.y - pinch.middle.y);
      zoom(now.distance / pinch.distance, now.middle);
    }
    pinch = now;
  }

  function onWheel(event) {
    if (!frame) return;
    event.preventDefault();
    zoom(event.deltaY < 0 ? kZoomStep : 1 / kZoomStep, pixelOf(event));
  }

  // ---- Snapping, the cursor's coordinates, the rubber band -----------------
  const kSnapRadius = 10;  // pixels within which the cursor takes a point of the drawing

  // The points a click can snap to: picked points, the ends of segments and
  // arcs, the centers of arcs and circles; each [x text, y text].
  function snapPoints() {
    const points = [];
    for (const e of selection.elements) {
      const v = e.values;
      if (e.option === '--point') points.push([v[0], v[1]]);
      if (e.option === '--segment') points.push([v[0], v[1]], [v[2], v[3]]);
      if (e.option === '--arc' || e.option === '--circle') points.push([v[0], v[1]]);
      if (e.option === '--arc') {
        for (const degrees of [Number(v[3]), Number(v[4])]) {
          const a = degrees * Math.PI / 180;
          const grid = stepOf(frame.scale);
          points.push([rounded(Number(v[0]) + Number(v[2]) * Math.cos(a), grid),
                       rounded(Number(v[1]) + Number(v[2]) * Math.sin(a), grid)]);
        }
      }
    }
    return points;
  }

  // The drawing point a pointer event means: a point of the drawing within
  // kSnapRadius when snapping is on ({at, snapped: true}), else the
  // pointer's place rounded to the click step.
  function pointerPoint(event) {
    const p = pixelOf(event);
    if ($('snap').checked) {
      let best = null;
      let bestDistance = kSnapRadius;
      for (const point of snapPoints()) {
        const q = pixelOfDrawing(Number(point[0]), Number(point[1]));
        const d = Math.hypot(q.x - p.x, q.y - p.y);
        if (d <= bestDistance) { best = point; bestDistance = d; }
      }
      if (best) return { at: best.slice(), snapped: true };
    }
    return { at: drawingPointOf(event), snapped: false };
  }

  const kSvgNamespace = 'http://www.w3.org/2000/svg';

  function overlayElement(name, attributes) {
    const element = document.createElementNS(kSvgNamespace, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    return element;
  }

  // What is drawn over the picture as the pointer moves: the snap mark and
  // the segment or arc being drawn, from the clicks so far to `cursor`.
  function drawOverlay(cursor) {
    const svg = $('picture').querySelector('svg');
    if (!svg || !frame) return;
    let group = svg.querySelector('#overlay');
    if (group) group.remove();
    group = overlayElement('g', { id: 'overlay', fill: 'none', stroke: '#1565c0', 'stroke-width': 1.2 });
    svg.appendChild(group);
    if (!cursor) return;
    const c = pixelOfDrawing(Number(cursor.at[0]), Number(cursor.at[1]));
    if (cursor.snapped) group.appendChild(overlayElement('circle', { cx: c.x, cy: c.y, r: 6, class: 'snap-mark' }));
    if (!pending.length) return;
    const a = pixelOfDrawing(Number(pending[0][0]), Number(pending[0][1]));
    if (mode === 'segment' || pending.length === 1) {
      group.appendChild(overlayElement('line', { x1: a.x, y1: a.y, x2: c.x, y2: c.y, 'stroke-dasharray': '4 3',
                                                 class: 'rubber-band' }));
      return;
    }
    // An arc: its center and start clicked, its end at the cursor.
    const s = pixelOfDrawing(Number(pending[1][0]), Number(pending[1][1]));
    const r = Math.hypot(s.x - a.x, s.y - a.y);
    const start = degreesOf(pending[0], pending[1]);
    const end = degreesOf(pending[0], cursor.at);
    const sweep = ((end - start) % 360 + 360) % 360;
    const e = { x: a.x + r * Math.cos(end * Math.PI / 180), y: a.y - r * Math.sin(end * Math.PI / 180) };
    group.appendChild(overlayElement('path', {
      d: 'M' + s.x + ',' + s.y + ' A' + r + ',' + r + ' 0 ' + (sweep > 180 ? 1 : 0) + ' 0 ' + e.x + ',' + e.y,
      'stroke-dasharray': '4 3', class: 'rubber-band' }));
  }

  function showCursorAt(cursor) {
    $('cursor-at').textContent = cursor ? say('cursorAt', cursor.at[0], cursor.at[1]) : '';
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
      // Lumo reads ".." and "," alike between its fields.
      show(text) {
        const m = /^\/([^ ]*)$/.exec(text);
        if (!m) return false;
        const fields = m[1].split(/\.\.|,/);
        if (fields.length < 2 || fields.length > 3 || !['', '1', '2'].includes(fields[2] || '')) return false;
        if (fields.some((f) => f.includes('.') && !/^-?\d*\.?\d*$/.test(f))) return false;
        $('lumo-left').value = fields[0];
        $('lumo-right').value = fields[1];
        $('lumo-ends').value = fields[2] || '';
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
    tell('options-note', null);
    optionsChanged();
  }

  function formFromOptions() {
    const shown = forms[tool()].show($('options').value.trim().replace(/\s+/g, ' '));
    tell('options-note', shown ? null : 'optionNotInForm');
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

  // The command-file line of the options, none for options the tool
  // refused at its last run (`refused`) or that a command file would read
  // otherwise.
  function showCommandLine(refused) {
    const line = refused ? null : commandLine();
    $('command-line').value = line === null ? '' : line;
    tell('command-problem', refused ? 'optionsRefused' : line === null ? 'optionsNotForBatch' : null);
  }

  function optionsChanged() {
    if (playground.ready) edited = true;
    showCommandLine(false);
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
    const line = $('command-line').value;
    if (!line) return;
    const bytes = cp932('@echo off\r\n' + line + '\r\n');
    if (bytes) save(tool() + '.bat', bytes); else tell('command-problem', 'optionsNotAscii');
  }

  // ---- Running and drawing -----------------------------------------------

  let running = false;
  let again = false;
  let lastDrawn = null;
  let changedAt = 0;

  // A run that takes longer than this shows that it runs, with Stop; a
  // change made meanwhile stops it and runs anew.
  const kMomentMs = 300;
  // A larger result is not drawn (the picture would hold the page up): it
  // is told in words, and can still be saved.
  const kMostDrawnResultBytes = 4 * 1024 * 1024;
  let busy = false;

  function showBusy(on) {
    busy = on;
    $('run-busy').hidden = !on;
    if (on) tell('run-busy-note', 'running'); else tell('run-busy-note', null);
  }

  // The user's Stop: the run going on ends, and no change waiting runs it again.
  function stopRun() {
    again = false;
    toolRuns.stop();
  }

  function runSoon() {
    changedAt = performance.now();
    keepWorkSoon();
    if (running) {
      again = true;
      if (busy) toolRuns.stop();
      return;
    }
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
    showSelectionProblem(given);
    if (given.problem) { forgetRun(); return; }
    const runStarted = performance.now();
    const slow = setTimeout(() => showBusy(true), kMomentMs);
    let run;
    try {
      run = await toolRuns.run(name, given.bytes, options);
    } catch (error) {
      forgetRun();
      const words = { CadToolsAborted: 'runOutOfMemory', CadToolsStopped: 'runStopped' }[error.name];
      showMessages([], words ? say(words) : String(error));
      return;
    } finally {
      clearTimeout(slow);
      showBusy(false);
    }
    const runTime = performance.now() - runStarted;
    const token = { tool: name, options: options, selection: given.bytes };
    if (run.result && run.result.length > kMostDrawnResultBytes) {
      forgetRun();
      lastDrawn = { run: run, token: token, undrawn: true };
      showSaveButtons();
      showMessages([], say('resultTooLarge', (run.result.length / 1048576).toFixed(1)));
    } else {
      drawRun(run, token);
    }
    const drawnAt = performance.now();
    playground.lastRun = { tool: name, options: options, selection: base64OfBytes(given.bytes),
                           result: run.result ? base64OfBytes(run.result) : null, messages: run.messages,
                           status: run.status };
    playground.timings.push({ change: started, drawn: drawnAt, run: runTime });
    if (playground.timings.length > 1000) playground.timings.shift();
    playground.runs += 1;
  }

  function optional(bytes) { return bytes ? ['1', bytes] : ['0', '']; }

  // The picture and result of the last run no longer stand for what the
  // page holds: shown faded, and nothing of them can be saved.
  function forgetRun() {
    lastDrawn = null;
    playground.svg = '';
    $('picture').classList.add('stale');
    showSaveButtons();
  }

  function showSaveButtons() {
    $('save-result').disabled = !(lastDrawn && lastDrawn.run.result);
    $('save-svg').disabled = $('save-dxf').disabled = !lastDrawn || Boolean(lastDrawn.undrawn);
  }

  function drawRun(run, token) {
    lastDrawn = { run: run, token: token };
    $('picture').classList.remove('stale');
    showSaveButtons();
    const title = [token.tool].concat(token.options).join(' ');
    const answer = pageCall.call('draw', token.tool, title, ...optional(token.selection), ...optional(run.result),
                                 run.messages, String(run.status), language, ...viewParts());
    const svg = answer.take();
    frame = { scale: answer.takeNumber(), left: answer.takeNumber(), top: answer.takeNumber(),
              height: answer.takeNumber() };
    keptFrame = frame;
    const toldCount = answer.takeNumber();
    const told = [];
    for (let i = 0; i < toldCount; ++i) { answer.take(); told.push(answer.take()); }
    const optionsRefused = answer.take() === '1';
    $('picture').innerHTML = svg;
    describePicture(token);
    playground.svg = svg;
    showMessages(told, '');  // a status other than 0 is among what is told, in words
    showCommandLine(optionsRefused);
  }

  // The drawing's accessible name: what it shows.
  function describePicture(token) {
    const svg = $('picture').querySelector('svg');
    svg.setAttribute('role', 'img');
    svg.setAttribute('tabindex', '0');
    svg.setAttribute('aria-label', say('pictureLabel', $('tool').selectedOptions[0].textContent, selection.elements.length,
                                       [token.tool].concat(token.options).join(' ')));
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
    if (!given.bytes) return;
    save('temp.txt', given.bytes);
    drawingUnsaved = false;
  }

  // ---- Samples and files -------------------------------------------------

  // A new drawing is seen whole: the next picture fits it.
  function newDrawing() {
    drawingUnsaved = false;
    keptFrame = null;
    emptyView = !selection.elements.length;
    pending = [];
  }

  function startSample(id) {
    if (id === '') {
      changeSelection(() => { selection.elements = []; });
      newDrawing();
      return;
    }
    const sample = data.samples.find((s) => s.id === id);
    const before = snapshot();
    $('tool').value = sample.tool;
    takeSelectionFile(bytesOfBase64(sample.selection), sample.tool, 'temp.txt');
    if (playground.ready) rememberAs(before);
    newDrawing();
    $('options').value = sample.args.join(' ');
    showToolForm();
    formFromOptions();
  }

  // The sample chooser shows the sample the drawing was last taken from.
  let chosenSample = '';

  function sampleChosen() {
    if (!mayReplaceDrawing()) {
      $('sample').value = chosenSample;
      return;
    }
    chosenSample = $('sample').value;
    startSample(chosenSample);
  }

  async function openSelection() {
    const file = await readFile($('open-selection'));
    if (!file) return;
    if (!file.bytes) { tell('selection-problem', 'fileUnreadable'); return; }
    if (!mayReplaceDrawing()) return;
    const before = snapshot();
    if (!takeSelectionFile(file.bytes, tool(), file.name)) return;
    rememberAs(before);
    newDrawing();
    runSoon();
  }

  let dxfFile = null;

  async function openDxf() {
    const file = await readFile($('open-dxf'));
    if (!file) return;
    if (!file.bytes) { tell('selection-problem', 'fileUnreadable'); return; }
    dxfFile = file;
    const answer = takeDxf([], '');
    const layers = answer.layers;
    // A file that is not a DXF drawing is named as such; nothing changes.
    if (answer.failed) {
      $('dxf-choice').hidden = true;
      tellAsIs('selection-problem', answer.told.join('\n'));
      return;
    }
    tell('selection-problem', null);
    tell('dxf-told', null);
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
    return { usable: usable, text: text, layers: names, told: told, failed: !usable && !names.length && told.length > 0 };
  }

  // The drawing's selection by the layers chosen.
  function takenDxf() {
    return takeDxf(Array.from($('dxf-layers').selectedOptions).map((o) => o.value), $('dxf-point-layer').value);
  }

  function takeDxfSelection() {
    const taken = takenDxf();
    tellAsIs('dxf-told', taken.told.join('\n'));
    if (!taken.usable || !mayReplaceDrawing()) return;
    const before = snapshot();
    if (!takeSelectionFile(taken.text, tool(), dxfFile.name)) return;
    // A drawing none of whose elements could be taken changes nothing.
    if (!selection.elements.length) {
      selection = before.selection;
      showSelectionFields();
      showElementCount();
      tell('selection-problem', 'dxfNothingTaken', dxfFile.name);
      return;
    }
    newDrawing();
    rememberAs(before);
    runSoon();
  }

  function selectionFieldChanged() {
    changeSelection(() => {
      selection.scale = $('scale').value.trim();
      selection.group = $('group').value.trim();
      selection.angle = $('angle').value.trim();
    });
  }

  // Undo and redo trade steps between the two stacks.
  function stepHistory(from, to) {
    if (!from.length) return;
    drawingChanged();
    to.push({ selection: selection, tool: tool(), options: $('options').value });
    const step = from.pop();
    selection = step.selection;
    pending = [];
    showSelectionFields();
    showElementCount();
    if (step.tool === tool() && step.options === $('options').value) {
      runSoon();
      return;
    }
    $('tool').value = step.tool;
    $('options').value = step.options;
    formFromOptions();
  }

  function undo() { stepHistory(undoStack, redoStack); }

  function redo() { stepHistory(redoStack, undoStack); }

  // ---- The menu editor ---------------------------------------------------

  const kEntryFields = ['caption', 'picture', 'command', 'editor', 'buttonColor', 'textColor'];
  // original: the file as opened; lastGood: the last edit that could be
  // written, whose sheet is shown while a field holds a refused value.
  const menu = { name: 'menu.txt', original: null, lastGood: null, settings: null, files: [], savedAsUtf8: false };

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
    const answer = pageCall.call('menu', bytes, menu.name, language, say('menuTabLabel'), say('menuLine'),
                                 ...menuFiles());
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

  // The text the editor would save now, {bytes}: the file as opened,
  // changed where the user changed it (the settings writer keeps every
  // other line); or {problem}, naming the field whose value the file cannot
  // hold (the model keeps a refused value, so that it is never saved as the
  // value before it).
  function editedMenu() {
    const parts = [menu.settings.title].concat(menu.settings.tabs);
    for (const entry of menu.settings.entries) for (const field of kEntryFields) parts.push(entry[field]);
    const answer = pageCall.call('writeMenu', menu.original, ...parts);
    if (answer.take() === '1') return { bytes: answer.takeBytes() };
    const key = answer.take();
    const place = answer.takeNumber();
    const why = kValueProblems[answer.take()];
    if (!key) return { problem: say('menuNotSaved') };
    return { problem: say('menuRefusedValue', fieldPlace(key, place), say(why)) };
  }

  const kValueProblems = { blank: 'valueBlank', cp932: 'valueCp932', long: 'valueLong' };
  const kFieldLabels = { caption: 'menuCaption', picture: 'menuPicture', command: 'menuCommand',
                         editor: 'menuEditor' };

  function fieldPlace(key, place) {
    if (key === 'title') return say('menuTitle');
    if (key === 'tab') return say('menuTabNameOf', place);
    return say('menuFieldOf', say(kFieldLabels[key]), Math.floor(place / 10), place % 10);
  }

  // The menu editor's own undo: each step the menu as it was before an
  // edit (typing in one field is one step) or before another menu replaced
  // it.
  const menuUndo = [];
  let lastMenuEdit = null;

  function rememberMenu(field) {
    if (!menu.settings || (field !== null && field === lastMenuEdit)) return;
    lastMenuEdit = field;
    menuUndo.push({ name: menu.name, original: menu.original, lastGood: menu.lastGood, files: menu.files,
                    settings: JSON.parse(JSON.stringify(menu.settings)) });
    if (menuUndo.length > 200) menuUndo.shift();
  }

  function undoMenu() {
    const before = menuUndo.pop();
    if (!before) return;
    lastMenuEdit = null;
    Object.assign(menu, before);
    drawMenuAdded();
    showMenuFields();
    menuChanged();
  }

  function refreshMenu() {
    const edited = editedMenu();
    tellAsIs('menu-save-problem', edited.problem || '');
    if (edited.bytes) menu.lastGood = edited.bytes;
    checkMenu(menu.lastGood, false);
  }

  function openMenu(name, bytes, files) {
    rememberMenu(null);
    menu.name = name;
    menu.original = bytes;
    menu.lastGood = bytes;
    menu.files = files;
    checkMenu(bytes, true);
    tell('menu-convert-problem', null);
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
    if (!file.bytes) { tell('menu-save-problem', 'fileUnreadable'); return; }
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
    if (!bytes) { tell('menu-convert-problem', 'menuNotConverted'); return; }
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
    const why = kValueProblems[problem];
    input.classList.toggle('refused', Boolean(why));
    const place = document.querySelector('[data-why="' + input.id + '"]');
    if (place) place.textContent = why ? say(why) : '';
    return !why;
  }

  // An edit of the menu: drawn and checked, and kept in the browser.
  function menuChanged() {
    menuEdited = true;
    refreshMenu();
    keepMenuSoon();
  }

  function menuFieldChanged(input) {
    if (!menu.settings) return;
    rememberMenu(input.id + ':' + currentEntry());
    checkField(input);
    const key = input.dataset.key;
    if (key === 'title') {
      menu.settings.title = input.value;
    } else if (key === 'tab') {
      menu.settings.tabs[Number(input.dataset.tab)] = input.value;
    } else {
      menu.settings.entries[currentEntry()][key] = input.value;
    }
    menuChanged();
  }

  function menuColorChanged() {
    if (!menu.settings) return;
    rememberMenu('color:' + currentEntry());
    const entry = menu.settings.entries[currentEntry()];
    entry.buttonColor = rgbOf($('menu-button-color').value);
    entry.textColor = rgbOf($('menu-text-color').value);
    menuChanged();
  }

  function saveMenu() {
    if (!menu.settings) return;
    const edited = editedMenu();
    tellAsIs('menu-save-problem', edited.problem || '');
    if (!edited.bytes) return;
    save(menu.name, edited.bytes);
    menuEdited = false;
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

  // ---- The work kept in the browser ---------------------------------------
  // The selection as drawn, the tool and its options, kept a moment after
  // each change the user makes and offered back when the page is opened
  // again; leaving the page after a change asks first.
  const kWorkKey = 'playground.work';
  const kElementOptions = ['--point', '--segment', '--arc', '--circle'];
  let edited = false;
  let keepTimer = null;

  function keepWorkSoon() {
    if (!edited || keepTimer !== null) return;
    keepTimer = setTimeout(() => {
      keepTimer = null;
      const work = { elements: selection.elements, scale: selection.scale, group: selection.group,
                     angle: selection.angle, tool: tool(), options: $('options').value };
      try {
        localStorage.setItem(kWorkKey, JSON.stringify(work));
      } catch (error) {
        // too large to keep, or a browser that keeps nothing: the page goes on
      }
    }, 500);
  }

  // The work kept, or null where there is none the page can take.
  function keptWork() {
    try {
      const work = JSON.parse(localStorage.getItem(kWorkKey));
      const element = (e) => kElementOptions.includes(e.option) && Array.isArray(e.values) &&
                             e.values.every((v) => typeof v === 'string');
      const fits = work && Array.isArray(work.elements) && work.elements.every(element) && forms[work.tool];
      return fits ? work : null;
    } catch (error) {
      return null;
    }
  }

  function offerKeptWork() {
    const work = keptWork();
    if (!work) return;
    tell('work-kept-note', 'workKept', work.elements.length);
    $('work-kept').hidden = false;
  }

  function restoreWork() {
    const work = keptWork();
    $('work-kept').hidden = true;
    if (!work) return;
    $('tool').value = work.tool;
    changeSelection(() => {
      Object.assign(selection, { elements: work.elements, scale: String(work.scale), group: String(work.group),
                                 angle: String(work.angle), tool: null });
    });
    showSelectionFields();
    showElementCount();
    $('options').value = String(work.options);
    formFromOptions();
    newDrawing();
    drawingUnsaved = true;  // kept in the browser, never saved as a file
  }

  function discardWork() {
    $('work-kept').hidden = true;
    try {
      localStorage.removeItem(kWorkKey);
    } catch (error) {
      // nothing was kept
    }
  }

  // The menu being edited, kept as the editor would save it (its last
  // edit the file can hold) and offered back in the menu editor.
  const kMenuKey = 'playground.menu';
  let menuEdited = false;
  let menuKeepTimer = null;

  function keepMenuSoon() {
    if (menuKeepTimer !== null) return;
    menuKeepTimer = setTimeout(() => {
      menuKeepTimer = null;
      try {
        localStorage.setItem(kMenuKey, JSON.stringify({ name: menu.name, bytes: base64OfBytes(menu.lastGood) }));
      } catch (error) {
        // too large to keep, or a browser that keeps nothing: the page goes on
      }
    }, 500);
  }

  // The menu kept, {name, bytes}, or null where there is none the page can take.
  function keptMenu() {
    try {
      const kept = JSON.parse(localStorage.getItem(kMenuKey));
      return kept && typeof kept.name === 'string' && typeof kept.bytes === 'string' ?
        { name: kept.name, bytes: bytesOfBase64(kept.bytes) } : null;
    } catch (error) {
      return null;
    }
  }

  function offerKeptMenu() {
    const kept = keptMenu();
    if (!kept) return;
    tell('menu-kept-note', 'menuKept', kept.name);
    $('menu-kept').hidden = false;
  }

  function restoreMenu() {
    const kept = keptMenu();
    $('menu-kept').hidden = true;
    if (!kept) return;
    openMenu(kept.name, kept.bytes, menu.files);
    menuEdited = true;  // kept in the browser, never saved as a file
  }

  function discardMenu() {
    $('menu-kept').hidden = true;
    try {
      localStorage.removeItem(kMenuKey);
    } catch (error) {
      // nothing was kept
    }
  }

  function askBeforeLeaving(event) {
    if (!edited && !menuEdited) return;
    event.preventDefault();
    event.returnValue = '';
  }

  // ---- Starting ----------------------------------------------------------

  function showPanel(name) {
    $('tools-panel').hidden = name !== 'tools';
    $('menu-panel').hidden = name !== 'menu';
    $('tab-tools').setAttribute('aria-selected', String(name === 'tools'));
    $('tab-menu').setAttribute('aria-selected', String(name === 'menu'));
    if (name === 'menu' && !menu.settings) startSampleMenu();
  }

  // The tabs by the arrow keys, as a tab list is used.
  function tabKey(event) {
    if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
    event.preventDefault();
    const next = $('tools-panel').hidden ? 'tools' : 'menu';
    showPanel(next);
    $('tab-' + next).focus();
  }

  function listen() {
    $('language').addEventListener('change', () => chooseLanguage($('language').value));
    $('tab-tools').addEventListener('click', () => showPanel('tools'));
    $('tabs').addEventListener('keydown', tabKey);
    $('tab-menu').addEventListener('click', () => showPanel('menu'));
    $('sample').addEventListener('change', sampleChosen);
    $('open-selection').addEventListener('change', openSelection);
    $('open-dxf').addEventListener('change', openDxf);
    $('dxf-take').addEventListener('click', takeDxfSelection);
    for (const id of ['scale', 'group', 'angle']) $(id).addEventListener('change', selectionFieldChanged);
    for (const button of document.querySelectorAll('[data-mode]')) {
      button.addEventListener('click', () => setMode(button.dataset.mode));
    }
    $('undo').addEventListener('click', undo);
    $('redo').addEventListener('click', redo);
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
    $('picture').addEventListener('wheel', onWheel, { passive: false });
    $('picture').addEventListener('touchstart', onTouch, { passive: false });
    $('picture').addEventListener('mouseleave', () => { showCursorAt(null); drawOverlay(null); });
    $('zoom-in').addEventListener('click', () => zoom(kZoomStep));
    $('zoom-out').addEventListener('click', () => zoom(1 / kZoomStep));
    $('fit-view').addEventListener('click', fitView);
    $('run-stop').addEventListener('click', stopRun);
    $('work-restore').addEventListener('click', restoreWork);
    $('work-discard').addEventListener('click', discardWork);
    window.addEventListener('beforeunload', askBeforeLeaving);
    $('typed-enter').addEventListener('click', typedPoint);
    $('typed').addEventListener('keydown', (event) => { if (event.key === 'Enter') typedPoint(); });
    window.addEventListener('mousemove', onPictureMove);
    window.addEventListener('mouseup', onPictureUp);
    $('menu-sample').addEventListener('click', startSampleMenu);
    $('menu-open').addEventListener('change', openMenuFile);
    $('menu-files').addEventListener('change', addMenuFiles);
    $('menu-convert').addEventListener('click', convertMenu);
    $('menu-save').addEventListener('click', saveMenu);
    $('menu-undo').addEventListener('click', undoMenu);
    $('menu-restore').addEventListener('click', restoreMenu);
    $('menu-discard').addEventListener('click', discardMenu);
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
                       say: say, setLanguage: chooseLanguage,
                       menuBytes: () => (menu.settings ? base64OfBytes(editedMenu().bytes || new Uint8Array(0)) : null),
                       frame: () => frame, idle: () => !running };
  window.playground = playground;

  async function start() {
    buildMenuFields();
    const empty = document.createElement('option');
    empty.value = '';
    $('sample').appendChild(empty);
    for (const sample of data.samples) {
      const option = document.createElement('option');
      option.value = sample.id;
      $('sample').appendChild(option);
    }
    listen();
    setMode('point');
    for (const tool of Object.keys(cadToolsWasm)) cadToolsWasm[tool] = bytesOfBase64(cadToolsWasm[tool]);
    toolRuns.start();
    await pageCall.start(bytesOfBase64(data.pageWasm));
    showTexts();
    chosenSample = $('sample').value = data.samples[0].id;
    startSample(chosenSample);
    offerKeptWork();
    offerKeptMenu();
    $('status').removeAttribute('data-text');
    $('status').textContent = '';
    playground.ready = true;
  }

  start();
})();
