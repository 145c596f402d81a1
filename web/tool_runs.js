// toolRuns: the tools' runs off the page's thread, in a worker made from
// the page's own copy of cadTools and the tools' modules
// (globalThis.cadToolsSource, with run_worker.js as runWorkerSource), so
// that a long run never holds the page up and can be stopped. Where the
// browser makes no worker, the runs go on the page's thread, and cannot be
// stopped.
//
//   toolRuns.start()                      once, after cadToolsWasm holds bytes
//   toolRuns.run(tool, selection, options) -> as cadTools.run; one at a time
//   toolRuns.stop()                       ends the run going on: its promise
//                                         is rejected with an Error named
//                                         "CadToolsStopped"; false if none
const toolRuns = (function () {
  'use strict';

  let worker = null;
  let pending = null;  // {resolve, reject} of the run going on

  function startWorker() {
    const source = globalThis.cadToolsSource + '\n' + globalThis.runWorkerSource;
    worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
    worker.onmessage = (event) => settle(event.data);
    worker.onerror = (event) => {
      event.preventDefault();
      settle({ error: { name: 'CadToolsAborted', message: String(event.message) } });
    };
    worker.postMessage({ wasm: globalThis.cadToolsWasm });
  }

  function startOnThePage() {
    const script = document.createElement('script');
    script.textContent = globalThis.cadToolsSource;
    document.head.appendChild(script);
  }

  function start() {
    try {
      startWorker();
    } catch (error) {
      worker = null;
      startOnThePage();
    }
  }

  function settle(answer) {
    const waiting = pending;
    pending = null;
    if (!waiting) return;
    if (answer.run) {
      waiting.resolve(answer.run);
      return;
    }
    const error = new Error(answer.error.message);
    error.name = answer.error.name;
    waiting.reject(error);
  }

  function run(tool, selection, options) {
    if (!worker) return cadTools.run(tool, selection, options);
    return new Promise((resolve, reject) => {
      pending = { resolve: resolve, reject: reject };
      worker.postMessage({ tool: tool, selection: selection, options: options });
    });
  }

  function stop() {
    if (!worker || !pending) return false;
    worker.terminate();
    startWorker();
    settle({ error: { name: 'CadToolsStopped', message: 'stopped' } });
    return true;
  }

  return { start: start, run: run, stop: stop };
})();
