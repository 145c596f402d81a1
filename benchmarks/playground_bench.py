#!/usr/bin/python3
"""How fast the page that tries the tools answers: a benchmark, not a test.

For every sample and for a generated path of 10,000 segments (Kessra /D8),
in Debian's chromium (headless, as the browser tests run it):
- from an option change to the drawn picture: the page notes the time of
  the change and the time the picture is in the page; the median of RUNS
  changes (each a new option text, so every one is run and drawn);
- the WebAssembly run alone (cadTools.run, the module compiled once), the
  median of those runs, against the native tool on the same selection: a
  whole process started in a folder with temp.txt, the median of RUNS.
Prints a Markdown table. The aims: under 50 ms from change to picture for the
samples, the WebAssembly run within twice the native tool.

    benchmarks/playground_bench.py [PAGE [NATIVE_BUILD_DIR [RUNS]]]
      (defaults: build/wasm/web/playground.html, build/native, 15)
"""
import base64
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'browser'))
import chromium_session  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

PAGE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build/wasm/web/playground.html'))
NATIVE = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, 'build/native'))
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 15


def long_path(count):
    """A path of `count` segments in a row from the picked point it starts at."""
    lines = ['hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1', 'lg0', 'hp1- 0 0']
    for i in range(count):
        lines.append(' %d %d %d %d' % (i * 10, (i % 2) * 5, (i + 1) * 10, ((i + 1) % 2) * 5))
    return ('\r\n'.join(lines) + '\r\n').encode('ascii')


def native_median(tool, selection, options):
    folder = tempfile.mkdtemp(prefix='playground-bench-')
    try:
        with open(os.path.join(folder, 'temp.txt'), 'wb') as f:
            f.write(selection)
        times = []
        for _ in range(RUNS):
            started = time.perf_counter()
            subprocess.run([os.path.join(NATIVE, tool, tool)] + options, cwd=folder, capture_output=True, check=False)
            times.append((time.perf_counter() - started) * 1000)
        return statistics.median(times)
    finally:
        shutil.rmtree(folder)


def changes(options):
    """RUNS option texts, each other than the one before, that the tool still reads alike:
    the same option with a trailing blank and without, alternately."""
    return [options + (' ' if i % 2 == 0 else '') for i in range(RUNS)]


def page_medians(driver, options):
    """Median change-to-picture and run times over RUNS option changes."""
    driver.execute_script('window.playground.timings = []')
    field = driver.find_element(By.ID, 'options')
    for text in changes(options):
        driver.execute_script('const f = arguments[0]; f.value = arguments[1]; '
                              'f.dispatchEvent(new Event("input", {bubbles: true}));', field, text)
        chromium_session.settled(driver)
    timings = driver.execute_script('return window.playground.timings')
    return (statistics.median(t['drawn'] - t['change'] for t in timings),
            statistics.median(t['run'] for t in timings))


def main():
    driver = chromium_session.start(PAGE)
    rows = []
    try:
        samples = driver.execute_script('return playgroundData.samples')
        for sample in samples:
            Select(driver.find_element(By.ID, 'sample')).select_by_value(sample['id'])
            chromium_session.settled(driver)
            drawn, run = page_medians(driver, ' '.join(sample['args']))
            native = native_median(sample['tool'], base64.b64decode(sample['selection']), sample['args'])
            rows.append((sample['id'] + ' ' + ' '.join(sample['args']), drawn, run, native))
        # The long path, opened as a temp.txt.
        folder = tempfile.mkdtemp(prefix='playground-bench-')
        path = os.path.join(folder, 'temp.txt')
        selection = long_path(10000)
        with open(path, 'wb') as f:
            f.write(selection)
        Select(driver.find_element(By.ID, 'tool')).select_by_value('kessra')
        taken = driver.execute_script('return window.playground.selectionsTaken')
        driver.find_element(By.ID, 'open-selection').send_keys(path)
        chromium_session.wait_for(driver, 'return window.playground.selectionsTaken > %d' % taken, 'the long path')
        chromium_session.settled(driver)
        drawn, run = page_medians(driver, '/D8')
        rows.append(('kessra, a path of 10,000 segments /D8', drawn, run, native_median('kessra', selection, ['/D8'])))
        shutil.rmtree(folder)
    finally:
        chromium_session.stop(driver)
    print('| selection and options | change to picture (ms) | WebAssembly run (ms) | native run (ms) | ratio |')
    print('|---|---:|---:|---:|---:|')
    for name, drawn, run, native in rows:
        print('| %s | %.1f | %.1f | %.1f | %.2f |' % (name, drawn, run, native, run / native))
    print('(medians of %d; the native run is a whole process, start included)' % RUNS)


if __name__ == '__main__':
    main()
