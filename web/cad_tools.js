// cadTools: the drawing tools compiled to WebAssembly, run as the host runs
// them, for a web page and its tests. Each tool is a module of the
// WebAssembly build: its code (web/<tool>-module.js, which defines
// create<Tool>Module) and its WebAssembly (web/<tool>-module.wasm), given
// to this file as globalThis.cadToolsWasm[tool], its bytes as a Uint8Array;
// a page sets both before its first run.
//
//   cadTools.run(tool, selectionBytes, options)
//     tool            "madrel", "kessra", "fendra" or "lumo"
//     selectionBytes  a Uint8Array, the bytes of temp.txt (code page 932, as
//                     the host writes it); null runs the tool with no
//                     selection file, as the host would with nothing selected
//     options         an array of the argument strings ("/N5-600-1", ...)
//   returns a promise of {result, messages, status}:
//     result          the bytes of jwc_temp.txt as a Uint8Array, or null
//                     where the tool leaves no such file
//     messages        what the Linux program writes to standard error: its
//                     message lines, each "Tool: text\n", as one string
//                     ("" when it shows none)
//     status          the exit status: 0, or 1 when it showed a message
//   The promise is rejected with a TypeError for a tool it does not know or
//   arguments of the wrong kind, and with an Error of the name
//   "CadToolsAborted" when the tool could not finish (such as a selection
//   larger than the memory the page can have).
//
// Each run is a new instance of the tool's module with its own memory and
// files: nothing of one run is seen by the next, as for the real program.
// The WebAssembly of a tool is compiled once, at its first run (most of the
// time a run would take), and every run instantiates it afresh.
// Nothing here needs more than a browser offers.
const cadTools = (function () {
  'use strict';

  const kTools = ['madrel', 'kessra', 'fendra', 'lumo'];
  const kFolder = '/work';

  function moduleFactory(tool) {
    if (!kTools.includes(tool)) throw new TypeError('cadTools.run: no tool "' + tool + '"');
    const name = 'create' + tool[0].toUpperCase() + tool.slice(1) + 'Module';
    const factory = globalThis[name];
    if (typeof factory !== 'function') throw new TypeError('cadTools.run: the module of ' + tool + ' is not loaded (' + name + ')');
    return factory;
  }

  const compiled = {};  // tool -> promise of its WebAssembly.Module

  function wasmOf(tool) {
    const binary = (globalThis.cadToolsWasm || {})[tool];
    if (binary instanceof Uint8Array) return binary;
    throw new TypeError('cadTools.run: the WebAssembly of ' + tool + ' is not loaded (cadToolsWasm.' + tool + ')');
  }

  function compiledModule(tool) {
    if (!compiled[tool]) {
      compiled[tool] = WebAssembly.compile(wasmOf(tool));
      compiled[tool].catch(() => { delete compiled[tool]; });
    }
    return compiled[tool];
  }

  function checkArguments(selectionBytes, options) {
    if (selectionBytes !== null && !(selectionBytes instanceof Uint8Array)) {
      throw new TypeError('cadTools.run: the selection must be a Uint8Array or null');
    }
    if (!Array.isArray(options) || !options.every((o) => typeof o === 'string')) {
      throw new TypeError('cadTools.run: the options must be an array of strings');
    }
  }

  function abortedError(tool, reason) {
    const error = new Error(tool + ' could not finish: ' + reason);
    error.name = 'CadToolsAborted';
    return error;
  }

  async function run(tool, selectionBytes, options) {
    const factory = moduleFactory(tool);
    checkArguments(selectionBytes, options);
    const wasmModule = await compiledModule(tool);
    let messages = '';
    let abortReason = null;
    const instance = await factory({
      print: () => {},  // the tools write nothing to standard output
      printErr: (line) => { messages += line + '\n'; },
      onAbort: (what) => { abortReason = String(what); },
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(wasmModule, imports).then((wasmInstance) => done(wasmInstance, wasmModule),
                                                          (error) => { abortReason = String(error); });
        return {};
      },
    });
    const fs = instance.FS;
    fs.mkdir(kFolder);
    fs.chdir(kFolder);
    if (selectionBytes !== null) fs.writeFile('temp.txt', selectionBytes);
    let status;
    try {
      status = instance.callMain(options.slice());
    } catch (error) {
      throw abortedError(tool, abortReason || String(error));
    }
    if (abortReason !== null) throw abortedError(tool, abortReason);
    const found = fs.analyzePath(kFolder + '/jwc_temp.txt');
    const isFile = found.exists && fs.isFile(found.object.mode);
    const result = isFile ? fs.readFile(kFolder + '/jwc_temp.txt') : null;
    return { result: result, messages: messages, status: status };
  }

  return { run: run, tools: kTools.slice() };
})();

if (typeof module === 'object' && module.exports) module.exports = cadTools;
