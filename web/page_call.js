// pageCall: the page's way into its own module (preview/page_entry.cpp, the
// preview's reading, drawing and writing compiled to WebAssembly). A call
// is a list of byte strings, the function's name first; the answer is such
// a list. Strings given as JavaScript text go in as UTF-8; an answer is read
// in order with take() (UTF-8 text) or takeBytes().
const pageCall = (function () {
  'use strict';

  let module = null;
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // Makes the module once from its WebAssembly (`wasm`, bytes); the page
  // calls this before any call.
  async function start(wasm) {
    if (!module) module = await createPageModule({ wasmBinary: wasm, print: () => {}, printErr: () => {} });
  }

  function bytesOf(part) {
    if (part instanceof Uint8Array) return part;
    return encoder.encode(String(part));
  }

  function request(parts) {
    const bytes = parts.map(bytesOf);
    const size = bytes.reduce((sum, b) => sum + 4 + b.length, 0);
    const out = new Uint8Array(size);
    let at = 0;
    for (const b of bytes) {
      new DataView(out.buffer).setUint32(at, b.length, true);
      out.set(b, at + 4);
      at += 4 + b.length;
    }
    return out;
  }

  class Answer {
    constructor(bytes) {
      this.bytes = bytes;
      this.at = 0;
    }
    takeBytes() {
      if (this.at + 4 > this.bytes.length) return new Uint8Array(0);
      const length = new DataView(this.bytes.buffer, this.bytes.byteOffset).getUint32(this.at, true);
      const part = this.bytes.slice(this.at + 4, this.at + 4 + length);
      this.at += 4 + length;
      return part;
    }
    take() { return decoder.decode(this.takeBytes()); }
    takeNumber() { return Number(this.take()); }
  }

  // call('draw', 'kessra', ...) -> an Answer.
  function call(name, ...parts) {
    const input = request([name, ...parts]);
    const pointer = module._malloc(Math.max(1, input.length));
    module.HEAPU8.set(input, pointer);
    let answer;
    try {
      const at = module._PageCall(pointer, input.length);
      const size = module._PageAnswerSize();
      answer = new Answer(module.HEAPU8.slice(at, at + size));
    } finally {
      module._free(pointer);
    }
    return answer;
  }

  return { start: start, call: call };
})();
