// The page's interface under node: cadTools.run on every end-to-end case that
// it can hold gives the case's expected result bytes, messages and status,
// and a run repeated in the same page gives the same answer. The modules are
// the browser's own (nothing of node's in them); node only reads the cases.
// tests/e2e/case_lib.sh describes a case folder.
//
//   node cad_tools_test.js WEB_DIR CASES_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const assert = require('assert');

const [webDir, casesDir] = process.argv.slice(2).map((p) => path.resolve(p));
globalThis.cadToolsWasm = {};
for (const tool of ['madrel', 'kessra', 'fendra', 'lumo']) {
  const name = 'create' + tool[0].toUpperCase() + tool.slice(1) + 'Module';
  globalThis[name] = require(path.join(webDir, tool + '-module.js'));
  globalThis.cadToolsWasm[tool] = new Uint8Array(fs.readFileSync(path.join(webDir, tool + '-module.wasm')));
}
const cadTools = require(path.join(webDir, 'cad_tools.js'));

function readIfThere(file) {
  return fs.existsSync(file) ? fs.readFileSync(file) : null;
}

// A case whose files hold more than a selection and an earlier result file
// (a result that is a folder) is about the host's folder, which a page has not.
function caseOf(tool, caseDir) {
  const files = path.join(caseDir, 'files');
  const names = fs.existsSync(files) ? fs.readdirSync(files) : [];
  const earlier = path.join(files, 'jwc_temp.txt');
  if (names.some((n) => n !== 'temp.txt' && n !== 'jwc_temp.txt') ||
      (fs.existsSync(earlier) && !fs.statSync(earlier).isFile())) {
    return null;
  }
  const argsFile = path.join(caseDir, 'args');
  const args = fs.existsSync(argsFile) ? fs.readFileSync(argsFile, 'utf8').split('\n') : [];
  if (args.length > 0 && args[args.length - 1] === '') args.pop();
  const status = readIfThere(path.join(caseDir, 'expected', 'status'));
  return {
    name: tool + '.' + path.basename(caseDir),
    tool: tool,
    selection: readIfThere(path.join(files, 'temp.txt')),
    args: args,
    result: readIfThere(path.join(caseDir, 'expected', 'jwc_temp.txt')),
    messages: (readIfThere(path.join(caseDir, 'expected', 'stderr')) || Buffer.alloc(0)).toString('utf8'),
    status: status === null ? 0 : Number(status.toString().trim()),
  };
}

function check(c, answer) {
  assert.strictEqual(answer.status, c.status, 'exit status');
  assert.strictEqual(answer.messages, c.messages, 'messages');
  if (c.result === null) {
    assert.strictEqual(answer.result, null, 'no result file');
  } else {
    assert.ok(answer.result instanceof Uint8Array, 'a result file');
    assert.ok(Buffer.from(answer.result).equals(c.result), 'result bytes');
  }
}

async function main() {
  let passed = 0;
  let failed = 0;
  const leftOut = [];
  for (const tool of cadTools.tools) {
    const toolDir = path.join(casesDir, tool);
    for (const name of fs.readdirSync(toolDir).sort()) {
      const c = caseOf(tool, path.join(toolDir, name));
      if (c === null) {
        leftOut.push(tool + '.' + name);
        continue;
      }
      try {
        const selection = c.selection === null ? null : new Uint8Array(c.selection);
        check(c, await cadTools.run(c.tool, selection, c.args));
        passed += 1;
      } catch (error) {
        failed += 1;
        console.log('FAIL ' + c.name + ': ' + error.message);
      }
    }
  }

  // The same run twice in one page, and another tool in between: the same answer.
  try {
    const selection = new Uint8Array(fs.readFileSync(path.join(casesDir, 'kessra', 'wave-straight-segment', 'files', 'temp.txt')));
    const first = await cadTools.run('kessra', selection, ['/N5-600-1']);
    await cadTools.run('lumo', selection, ['/x']);
    const second = await cadTools.run('kessra', selection, ['/N5-600-1']);
    assert.deepStrictEqual(second, first);
    assert.ok(first.result !== null && first.result.length > 0);
    passed += 1;
  } catch (error) {
    failed += 1;
    console.log('FAIL a run repeated: ' + error.message);
  }

  // What the page must be told plainly: a tool it does not know, arguments of the wrong kind.
  const wrongCalls = [['hatch', new Uint8Array(0), []], ['kessra', 'hp1- 0 0', []], ['kessra', null, '/D8']];
  for (const [tool, selection, options] of wrongCalls) {
    try {
      await cadTools.run(tool, selection, options);
      failed += 1;
      console.log('FAIL cadTools.run(' + JSON.stringify([tool, selection, options]) + ') was not refused');
    } catch (error) {
      if (error instanceof TypeError) {
        passed += 1;
      } else {
        failed += 1;
        console.log('FAIL a wrong call gave ' + error);
      }
    }
  }

  console.log('left out (their folder is not a selection): ' + leftOut.join(', '));
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exitCode = failed === 0 && passed > 0 ? 0 : 1;
}

main();
