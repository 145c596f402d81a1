// The worker side of toolRuns (tool_runs.js): the page's copy of cadTools
// and the tools' modules run here, off the page's thread. The page sends
// the tools' WebAssembly once ({wasm}), then one run at a time ({tool,
// selection, options}); each answer is {run} or {error: {name, message}}.
self.onmessage = async (event) => {
  const message = event.data;
  if (message.wasm) {
    globalThis.cadToolsWasm = message.wasm;
    return;
  }
  try {
    const run = await cadTools.run(message.tool, message.selection, message.options);
    self.postMessage({ run: run }, run.result ? [run.result.buffer] : []);
  } catch (error) {
    self.postMessage({ error: { name: error.name, message: error.message } });
  }
};
