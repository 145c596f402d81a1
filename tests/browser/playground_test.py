#!/usr/bin/python3
"""The page that tries the tools (playground.html), in a real browser.

Debian's chromium, headless, driven through Debian's chromedriver (the same
source package, so always the browser's own version) by python3-selenium.
The page is opened from file:// with the network off. Checked against the
Linux programs of a native build:
- every sample: the page's result bytes, messages and exit status are the
  native tool's, its picture is cadpreview's picture of the same run, its
  DXF cadpreview's DXF;
- clicks at known places of the drawing (points, a drag, a segment, an arc,
  a deletion, an undo) make the selection file that cadpreview writes for
  the same description, and the native tool's result on it; undo and redo
  over clicks and samples; a question before unsaved changes are replaced;
  a pinch;
- each tool's form makes the expected option text for a table of values,
  the option text fills the form, a wrong value shows the tool's own
  message, and the command-file line follows;
- the menu editor: the sample menu saves unedited to its own bytes, edited
  to the expected bytes, a menu with Japanese texts too; a value the file
  cannot hold is refused at its field; a UTF-8 menu is recognized and
  converted;
- the language: Japanese where the browser prefers it, switchable (the
  menu sheet too), the work and the menu kept over a reload, and no error
  logged.
Screenshots of the page in both languages go to ARTIFACTS_DIR.

    playground_test.py PAGE NATIVE_BUILD_DIR SOURCE_DIR ARTIFACTS_DIR
"""
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import chromium_session
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import Select, WebDriverWait

PAGE, NATIVE, SOURCE, ARTIFACTS = (os.path.abspath(p) for p in sys.argv[1:5])
FIXTURES = os.path.join(SOURCE, 'tests', 'browser', 'fixtures')
SAMPLES = os.path.join(SOURCE, 'samples')
TOOLS = ['madrel', 'kessra', 'fendra', 'lumo']
RESULTS = {'passed': 0, 'failed': 0}


def check(ok, what):
    if ok:
        RESULTS['passed'] += 1
    else:
        RESULTS['failed'] += 1
        print('FAIL ' + what, flush=True)
    return ok


def start_browser(language, downloads):
    return chromium_session.start(PAGE, language, downloads)


stop_browser = chromium_session.stop
wait_for = chromium_session.wait_for
settled = chromium_session.settled


def choose_sample(driver, sample_id):
    """Starts from the sample (or '', the empty drawing), also when it is the one chosen last."""
    chooser = Select(driver.find_element(By.ID, 'sample'))
    if chooser.first_selected_option.get_attribute('value') == sample_id:
        chooser.select_by_value('' if sample_id else 'kessra')
        settled(driver)
    chooser.select_by_value(sample_id)


def last_run(driver):
    run = driver.execute_script('return window.playground.lastRun')
    run['selection'] = base64.b64decode(run['selection'])
    run['result'] = None if run['result'] is None else base64.b64decode(run['result'])
    return run


def saved(driver, index=-1):
    item = driver.execute_script('return window.playground.saved.slice(%d)[0]' % index)
    return item['name'], base64.b64decode(item['bytes'])


def set_field(driver, element_id, text):
    element = driver.find_element(By.ID, element_id)
    element.clear()
    element.send_keys(text)
    settled(driver)


def native_run(tool, selection, args):
    """The Linux tool on `selection`: (result or None, stderr text, status)."""
    folder = tempfile.mkdtemp(prefix='playground-native-')
    try:
        with open(os.path.join(folder, 'temp.txt'), 'wb') as f:
            f.write(selection)
        done = subprocess.run([os.path.join(NATIVE, tool, tool)] + args, cwd=folder, capture_output=True,
                              env=dict(os.environ, LC_ALL='C.UTF-8'))
        result_file = os.path.join(folder, 'jwc_temp.txt')
        result = open(result_file, 'rb').read() if os.path.isfile(result_file) else None
        return result, done.stderr.decode('utf-8'), done.returncode
    finally:
        shutil.rmtree(folder)


def cadpreview(args, work=None):
    """The file cadpreview writes for `args`, whose --out names OUT.svg or OUT.dxf."""
    folder = work or tempfile.mkdtemp(prefix='playground-preview-')
    args = [a.replace('OUT', os.path.join(folder, 'out')) for a in args]
    out = args[args.index('--out') + 1]
    subprocess.run([os.path.join(NATIVE, 'preview', 'cadpreview')] + args, capture_output=True,
                   env=dict(os.environ, LC_ALL='C.UTF-8'))
    data = open(out, 'rb').read() if os.path.isfile(out) else b''
    if work is None:
        shutil.rmtree(folder)
    return data


def samples():
    found = []
    for tool in TOOLS:
        for root, _, files in sorted(os.walk(os.path.join(SAMPLES, tool))):
            if 'args' in files and 'temp.txt' in files:
                args = [a for a in open(os.path.join(root, 'args'), encoding='utf-8').read().split('\n') if a]
                found.append((os.path.relpath(root, SAMPLES), tool, root, args))
    return found


def test_samples(driver):
    """Every sample: the native bytes, cadpreview's picture and DXF."""
    for sample_id, tool, folder, args in samples():
        choose_sample(driver, sample_id)
        settled(driver)
        run = last_run(driver)
        selection = open(os.path.join(folder, 'temp.txt'), 'rb').read()
        result, messages, status = native_run(tool, selection, args)
        check(run['tool'] == tool and run['options'] == args, sample_id + ': the sample\'s tool and options')
        check(run['selection'] == selection, sample_id + ': the sample\'s temp.txt as it is')
        check(run['result'] == result, sample_id + ': the native result bytes')
        check(run['messages'] == messages and run['status'] == status, sample_id + ': the native messages and status')
        program = os.path.join(NATIVE, tool, tool)
        picture = cadpreview(['run', '--selection', os.path.join(folder, 'temp.txt'), '--out', 'OUT.svg', program]
                             + args)
        svg = driver.execute_script('return window.playground.svg').encode('utf-8')
        check(picture != b'' and svg == picture, sample_id + ': cadpreview\'s picture')
        driver.find_element(By.ID, 'save-dxf').click()
        name, dxf = saved(driver)
        expected = cadpreview(['run', '--selection', os.path.join(folder, 'temp.txt'), '--out', 'OUT.dxf', program]
                              + args)
        check(name == tool + '.dxf' and expected != b'' and dxf == expected, sample_id + ': cadpreview\'s DXF')
        driver.find_element(By.ID, 'save-result').click()
        name, saved_result = saved(driver)
        check(name == 'jwc_temp.txt' and saved_result == result, sample_id + ': jwc_temp.txt saved')


def viewport_point(driver, x, y):
    """Where the drawing point (x, y) is in the window, the picture scrolled into view."""
    frame = driver.execute_script('return window.playground.frame()')
    return driver.execute_script(
        'const svg = document.querySelector("#picture svg"); svg.scrollIntoView({block: "center"}); '
        'const r = svg.getBoundingClientRect(); const ratio = r.width / svg.width.baseVal.value; '
        'return [r.left + (arguments[0].left + arguments[1] * arguments[0].scale) * ratio, '
        '        r.top + (arguments[0].top - arguments[2] * arguments[0].scale) * ratio];', frame, x, y)


def pointer(driver):
    actions = ActionBuilder(driver)
    return actions, actions.pointer_action


def click_at(driver, x, y, mode=None):
    """Clicks the drawing at the drawing point (x, y), in `mode`."""
    if mode:
        driver.find_element(By.ID, 'mode-' + mode).click()
    actions, mouse = pointer(driver)
    mouse.move_to_location(*[round(v) for v in viewport_point(driver, x, y)])
    mouse.click()
    actions.perform()
    settled(driver)


def drag(driver, points):
    """Drags from the first drawing point through the others, in the view of the first."""
    where = [[round(v) for v in viewport_point(driver, x, y)] for x, y in points]
    actions, mouse = pointer(driver)
    mouse.move_to_location(*where[0])
    mouse.pointer_down()
    for p in where[1:]:
        mouse.move_to_location(*p)
    mouse.pointer_up()
    actions.perform()
    settled(driver)


def test_clicks(driver):
    """Points, a drag, a segment, an arc, a deletion and an undo at known places."""
    choose_sample(driver, 'kessra')
    settled(driver)
    set_field(driver, 'options', '/D4')
    # The kessra sample: hp1- (0,0) hp2- (40,0) hp3- (40,30) and the arc of
    # radius 20 round (40,50) from 270 to 90 degrees; clicks are rounded to
    # whole units at its scale.
    wait_for(driver, 'return window.playground.frame().scale > 4', 'a view of whole units')
    start = driver.execute_script('return window.playground.runs')
    click_at(driver, 60, 50, 'delete')
    click_at(driver, 0, 10, 'point')
    click_at(driver, 20, 10)
    click_at(driver, 20, 10, 'move')  # a click without a drag moves nothing
    # Drag hp3- from (40,30) to (30,30).
    drag(driver, [(40, 30), (35, 30), (30, 30)])
    click_at(driver, 40, 30, 'segment')
    click_at(driver, 40, 0)
    click_at(driver, 40, 0, 'arc')   # center
    click_at(driver, 50, 0)          # start: radius 10 at 0 degrees
    click_at(driver, 40, 10)         # end at 90 degrees
    click_at(driver, 0, 30, 'point')  # a point too many ...
    driver.find_element(By.ID, 'undo').click()  # ... taken back
    settled(driver)
    check(driver.execute_script('return window.playground.runs') > start, 'the clicks ran the tool')
    driver.find_element(By.ID, 'save-selection').click()
    name, selection = saved(driver)
    work = tempfile.mkdtemp(prefix='playground-clicks-')
    cadpreview(['run', '--work', work, '--point', '0,0', '--point', '40,0', '--point', '30,30', '--point', '0,10',
                '--point', '20,10', '--segment', '40,30,40,0', '--arc', '40,0,10,0,90', '--out', 'OUT.svg',
                os.path.join(NATIVE, 'kessra', 'kessra'), '/D4'], work)
    expected = open(os.path.join(work, 'temp.txt'), 'rb').read()
    check(name == 'temp.txt' and selection == expected,
          'clicks: the selection file cadpreview writes\n%r\n%r' % (selection, expected))
    result, _, _ = native_run('kessra', selection, ['/D4'])
    check(last_run(driver)['result'] == result, 'clicks: the native result on that selection')
    shutil.rmtree(work)


def frame_now(driver):
    return driver.execute_script('return window.playground.frame()')


def move_to(driver, x, y):
    """Moves the mouse over the drawing point (x, y)."""
    actions, mouse = pointer(driver)
    mouse.move_to_location(*[round(v) for v in viewport_point(driver, x, y)])
    actions.perform()


def type_point(driver, text):
    field = driver.find_element(By.ID, 'typed')
    field.clear()
    field.send_keys(text + '\n')
    settled(driver)


def test_drawing(driver):
    """A path drawn from an empty start: typed points, snapping, the rubber band, a view that stays, zoom and fit."""
    Select(driver.find_element(By.ID, 'tool')).select_by_value('kessra')
    set_field(driver, 'options', '/D4')
    choose_sample(driver, '')
    settled(driver)
    empty = frame_now(driver)
    check(driver.find_element(By.ID, 'element-count').text == driver.execute_script(
        'return window.playground.say("elements", 0)') and 1 < empty['scale'] < 10,
        'an empty start with a view of some size: %r' % empty)
    driver.find_element(By.ID, 'mode-segment').click()
    type_point(driver, '0, 0')
    type_point(driver, '40 0')
    check(frame_now(driver) == empty, 'typed points: the view stays')
    # A segment from near the first one's end: snapped to it.
    scale = empty['scale']
    move_to(driver, 40 + 3 / scale, 2 / scale)
    check(driver.execute_script('return document.querySelectorAll("#overlay .snap-mark").length') == 1,
          'the snap is shown')
    click_at(driver, 40 + 3 / scale, 2 / scale)
    move_to(driver, 40, 50)
    check(driver.execute_script('return document.querySelectorAll("#overlay .rubber-band").length') == 1,
          'the rubber band between the clicks')
    check(driver.find_element(By.ID, 'cursor-at').text ==
          driver.execute_script('return window.playground.say("cursorAt", 40, 50)'),
          'the coordinates under the cursor: %r' % driver.find_element(By.ID, 'cursor-at').text)
    click_at(driver, 40, 50)  # by the edge of the view ...
    check(frame_now(driver) == empty, '... and the view stays')
    run = last_run(driver)
    work = tempfile.mkdtemp(prefix='playground-drawing-')
    cadpreview(['run', '--work', work, '--segment', '0,0,40,0', '--segment', '40,0,40,50', '--out', 'OUT.svg',
                os.path.join(NATIVE, 'kessra', 'kessra'), '/D4'], work)
    expected = open(os.path.join(work, 'temp.txt'), 'rb').read()
    shutil.rmtree(work)
    check(run['selection'] == expected, 'the drawn path: cadpreview\'s selection\n%r\n%r' % (run['selection'], expected))
    result, messages, status = native_run('kessra', expected, ['/D4'])
    check(run['result'] == result and status == 0 and run['status'] == 0, 'Kessra on the drawn path: %r' % messages)
    # Zoom by button and by wheel, pan, and fit.
    driver.find_element(By.ID, 'zoom-in').click()
    settled(driver)
    check(abs(frame_now(driver)['scale'] / scale - 1.25) < 1e-9, 'zoom in')
    driver.execute_script('const svg = document.querySelector("#picture svg"); const r = svg.getBoundingClientRect(); '
                          'svg.dispatchEvent(new WheelEvent("wheel", {deltaY: 100, clientX: r.left + r.width / 2, '
                          'clientY: r.top + r.height / 3, bubbles: true, cancelable: true}));')
    settled(driver)
    check(abs(frame_now(driver)['scale'] - scale) < 1e-9, 'the wheel zooms out again')
    click_at(driver, 10 + 0.4 / scale, 10 - 0.3 / scale, 'point')
    check(b' 10 10\r\n' in last_run(driver)['selection'], 'a click after zooming: round numbers')
    before = frame_now(driver)
    driver.find_element(By.ID, 'fit-view').click()
    settled(driver)
    check(frame_now(driver) != before, 'fit: the view fitted to the drawing')
    driver.find_element(By.ID, 'typed').send_keys('x\n')
    check(driver.find_element(By.ID, 'typed-problem').text ==
          driver.execute_script('return window.playground.say("typedTakes", "x")'), 'a typed point that is none')
    driver.find_element(By.ID, 'typed').clear()


def touch(driver, kind, points):
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
        'type': kind, 'touchPoints': [{'x': x, 'y': y, 'id': i} for i, (x, y) in enumerate(points)]})


def test_pinch(driver):
    """Two fingers moving apart zoom in about their midpoint, which keeps the drawing point under it."""
    choose_sample(driver, 'kessra')
    settled(driver)
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 2})
    try:
        before = frame_now(driver)
        # The picture's middle, and the drawing point under it.
        mx, my, x, y = driver.execute_script(
            'const svg = document.querySelector("#picture svg"); const r = svg.getBoundingClientRect(); '
            'const ratio = r.width / svg.width.baseVal.value; const f = arguments[0]; '
            'const mx = Math.round(r.left + r.width / 2), my = Math.round(r.top + r.height / 2); '
            'return [mx, my, ((mx - r.left) / ratio - f.left) / f.scale, (f.top - (my - r.top) / ratio) / f.scale];',
            before)
        touch(driver, 'touchStart', [(mx - 40, my), (mx + 40, my)])
        touch(driver, 'touchMove', [(mx - 60, my), (mx + 60, my)])
        touch(driver, 'touchMove', [(mx - 80, my), (mx + 80, my)])
        touch(driver, 'touchEnd', [])
        settled(driver)
        after = frame_now(driver)
        still = viewport_point(driver, x, y)
        check(abs(after['scale'] / before['scale'] - 2) < 1e-6 and abs(still[0] - mx) < 1.5 and abs(still[1] - my) < 1.5,
              'a pinch zooms about its midpoint: %r -> %r, %r' % (before, after, still))
    finally:
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


def test_stop(driver):
    """A long run shows that it runs and stops at Stop; the page goes on."""
    choose_sample(driver, 'madrel')
    settled(driver)
    options = driver.find_element(By.ID, 'options')
    options.clear()
    options.send_keys('/999999')
    wait_for(driver, 'return !document.getElementById("run-busy").hidden', 'the run shown as running')
    check(driver.find_element(By.ID, 'run-busy-note').text ==
          driver.execute_script('return window.playground.say("running")'), 'the run said to be running')
    driver.find_element(By.ID, 'run-stop').click()
    settled(driver)
    check(driver.find_element(By.ID, 'messages').text ==
          driver.execute_script('return window.playground.say("runStopped")') and
          'stale' in driver.find_element(By.ID, 'picture').get_attribute('class') and
          not driver.find_element(By.ID, 'save-result').is_enabled(), 'stopped: said, the picture not current')
    set_field(driver, 'options', '/5.7')
    run = last_run(driver)
    check(run['options'] == ['/5.7'] and run['status'] == 0 and
          'stale' not in driver.find_element(By.ID, 'picture').get_attribute('class'), 'after a stop the runs go on')


def test_dxf(driver):
    """A DXF drawing with its layer choices: the selection cadpreview takes from it."""
    Select(driver.find_element(By.ID, 'tool')).select_by_value('kessra')
    set_field(driver, 'options', '/T5-2')
    set_field(driver, 'scale', '100')
    driver.find_element(By.ID, 'scale').send_keys('\t')  # the field is taken when left
    settled(driver)
    site = os.path.join(SAMPLES, 'dxf', 'site.dxf')
    driver.find_element(By.ID, 'open-dxf').send_keys(site)
    wait_for(driver, 'return !document.getElementById("dxf-choice").hidden', 'the layer choice')
    Select(driver.find_element(By.ID, 'dxf-layers')).select_by_value('道路')
    Select(driver.find_element(By.ID, 'dxf-point-layer')).select_by_value('始点')
    driver.find_element(By.ID, 'dxf-take').click()
    settled(driver)
    work = tempfile.mkdtemp(prefix='playground-dxf-')
    cadpreview(['run', '--dxf', site, '--layer', '道路', '--point-layer', '始点', '--scale', '100', '--work', work,
                '--out', 'OUT.svg', os.path.join(NATIVE, 'kessra', 'kessra'), '/T5-2'], work)
    run = last_run(driver)
    check(run['selection'] == open(os.path.join(work, 'temp.txt'), 'rb').read(), 'DXF: cadpreview\'s selection')
    check(run['result'] == open(os.path.join(work, 'jwc_temp.txt'), 'rb').read(), 'DXF: the native result')
    told = driver.find_element(By.ID, 'dxf-told').text
    check(told == 'site.dxf: skipped 1 TEXT', 'DXF: what was skipped, as cadpreview says it: %r' % told)
    shutil.rmtree(work)


def test_too_large(driver):
    """A selection of more elements than the page takes is refused, saying so; the one before stays."""
    choose_sample(driver, 'kessra')
    settled(driver)
    sample = last_run(driver)['selection']
    click_at(driver, 10, 10, 'point')
    before = last_run(driver)['selection']
    folder = tempfile.mkdtemp(prefix='playground-large-')
    path = os.path.join(folder, 'temp.txt')
    with open(path, 'wb') as f:
        f.write(b'hp1- 0 0\r\n' + b''.join(b' %d 0 %d 0\r\n' % (i, i + 1) for i in range(100000)))
    driver.find_element(By.ID, 'open-selection').send_keys(path)
    wait_for(driver, 'return document.getElementById("selection-problem").textContent === '
                     'window.playground.say("selectionTooLarge")', 'the refusal')
    set_field(driver, 'options', '/D3')
    check(last_run(driver)['selection'] == before, 'a selection too large leaves the one before')
    driver.find_element(By.ID, 'undo').click()
    settled(driver)
    check(selection_now(driver) == sample and last_run(driver)['status'] == 0,
          'undo after a refused file: the selection before, and runs go on')
    shutil.rmtree(folder)


def selection_now(driver):
    """The selection the page would save as temp.txt now."""
    driver.execute_script('window.playground.saved.length = 0')
    driver.find_element(By.ID, 'save-selection').click()
    check(driver.execute_script('return window.playground.saved.length') == 1, 'temp.txt saved')
    return saved(driver)[1]


def test_form_starts(driver):
    """Each tool and mode starts from the guide's example; an option text shown fills the form truly."""
    # The first switch to each tool, before any sample filled its form.
    for tool, expected in [('fendra', '/30 /5'), ('madrel', '/5.7'), ('lumo', '/3..3..2'), ('kessra', '/D8')]:
        Select(driver.find_element(By.ID, 'tool')).select_by_value(tool)
        settled(driver)
        options = driver.find_element(By.ID, 'options').get_attribute('value')
        check(options == expected, 'first switch to %s: %r' % (tool, options))
    choose_sample(driver, 'kessra')
    settled(driver)
    for mode, expected in [('T', '/T5-2'), ('R', '/R5-2'), ('N', '/N5-600-1'), ('L', '/L1500'), ('E', '/E1000')]:
        Select(driver.find_element(By.ID, 'kessra-mode')).select_by_value(mode)
        settled(driver)
        options = driver.find_element(By.ID, 'options').get_attribute('value')
        check(options == expected and last_run(driver)['status'] == 0, 'Kessra switched to %s: %r' % (mode, options))
    # The lumo/straight sample writes its fields with commas.
    choose_sample(driver, 'lumo/straight')
    settled(driver)
    shown = [driver.find_element(By.ID, i).get_attribute('value') for i in ['lumo-left', 'lumo-right', 'lumo-ends']]
    check(shown == ['250', '250', '1'] and driver.find_element(By.ID, 'options-note').text == '',
          'lumo/straight fills the form: %r' % shown)
    set_form_value(driver, 'lumo-left', '300')
    settled(driver)
    check(driver.find_element(By.ID, 'options').get_attribute('value') == '/300..250..1' and
          last_run(driver)['status'] == 0, 'a width changed in the form keeps the others')
    # An option the tool refuses gives no command-file line.
    for tool, options in [('kessra', '/D0'), ('lumo', '/x'), ('madrel', '/2000000')]:
        Select(driver.find_element(By.ID, 'tool')).select_by_value(tool)
        set_field(driver, 'options', options)
        check(driver.find_element(By.ID, 'command-line').get_attribute('value') == '' and
              driver.find_element(By.ID, 'command-problem').text ==
              driver.execute_script('return window.playground.say("optionsRefused")'),
              '%s %s: refused, no command-file line' % (tool, options))


def test_undo(driver):
    """Undo after a click, and after a refused file: the page goes on, nothing stale is saved."""
    choose_sample(driver, 'kessra')
    settled(driver)
    sample = open(os.path.join(SAMPLES, 'kessra', 'temp.txt'), 'rb').read()
    click_at(driver, 10, 10, 'point')
    clicked = selection_now(driver)
    check(clicked != sample, 'a click changes the selection')
    driver.find_element(By.ID, 'undo').click()
    settled(driver)
    check(selection_now(driver) == sample, 'undo after a click: the sample\'s temp.txt again')
    driver.find_element(By.ID, 'redo').click()
    settled(driver)
    check(selection_now(driver) == clicked, 'redo: the click again')
    # A sample that replaced the drawing is undone and redone too.
    choose_sample(driver, 'madrel')
    settled(driver)
    madrel = open(os.path.join(SAMPLES, 'madrel', 'temp.txt'), 'rb').read()
    driver.find_element(By.ID, 'undo').click()
    settled(driver)
    check(selection_now(driver) == clicked, 'undo after a sample: the drawing it replaced')
    driver.find_element(By.ID, 'redo').click()
    settled(driver)
    check(selection_now(driver) == madrel, 'redo of a sample: the sample again')
    # A new change after an undo leaves nothing to redo.
    driver.find_element(By.ID, 'undo').click()
    driver.find_element(By.ID, 'undo').click()
    settled(driver)
    click_at(driver, 20, 20, 'point')
    changed = selection_now(driver)
    driver.find_element(By.ID, 'redo').click()
    settled(driver)
    check(selection_now(driver) == changed, 'redo after a new change: nothing to redo')
    driver.find_element(By.ID, 'undo').click()
    settled(driver)
    check(selection_now(driver) == sample, 'undo of the new change: the sample again')
    set_field(driver, 'options', '/D5')
    run = last_run(driver)
    result, messages, status = native_run('kessra', sample, ['/D5'])
    check(run['options'] == ['/D5'] and run['result'] == result and run['status'] == status,
          'undo after a click: option changes run again')
    check(driver.find_element(By.ID, 'messages').text == driver.execute_script(
        'return window.playground.say("noMessages")'), 'undo after a click: no error shown')
    driver.find_element(By.ID, 'save-result').click()
    check(saved(driver) == ('jwc_temp.txt', result), 'undo after a click: the current result saved')


def answer_question(driver, expected, accept):
    """The question the page asks, checked to be `expected`, answered OK or Cancel."""
    question = WebDriverWait(driver, 10).until(expected_conditions.alert_is_present())
    check(question.text == expected, 'the question asked: %r' % question.text)
    if accept:
        question.accept()
    else:
        question.dismiss()
    settled(driver)


def no_question(driver):
    try:
        driver.switch_to.alert.accept()
        return False
    except NoAlertPresentException:
        return True


def test_ask_before_replacing(driver):
    """A sample or a file that would replace a drawing with unsaved changes asks first."""
    question = driver.execute_script('return window.playground.say("replaceUnsaved")')
    choose_sample(driver, 'kessra')
    settled(driver)
    click_at(driver, 10, 10, 'point')
    changed = last_run(driver)['selection']
    chooser = Select(driver.find_element(By.ID, 'sample'))
    chooser.select_by_value('madrel')
    answer_question(driver, question, False)
    check(last_run(driver)['selection'] == changed and chooser.first_selected_option.get_attribute('value') ==
          'kessra', 'Cancel keeps the drawing and the sample shown')
    driver.find_element(By.ID, 'open-selection').send_keys(os.path.join(SAMPLES, 'fendra', 'temp.txt'))
    answer_question(driver, question, False)
    check(last_run(driver)['selection'] == changed, 'Cancel keeps the drawing when a file is opened')
    chooser.select_by_value('madrel')
    answer_question(driver, question, True)
    madrel = open(os.path.join(SAMPLES, 'madrel', 'temp.txt'), 'rb').read()
    check(last_run(driver)['selection'] == madrel, 'OK takes the sample')
    # A drawing unchanged since it was taken, or saved since its change, is replaced unasked.
    chooser.select_by_value('kessra')
    check(no_question(driver), 'a drawing unchanged since it was taken: replaced unasked')
    settled(driver)
    click_at(driver, 10, 10, 'point')
    selection_now(driver)
    chooser.select_by_value('madrel')
    check(no_question(driver), 'a drawing saved since its change: replaced unasked')
    settled(driver)
    check(last_run(driver)['selection'] == madrel, 'and the sample taken')


def test_bad_files(driver):
    """A file that is not what its button expects is named as such and changes nothing."""
    choose_sample(driver, 'kessra')
    settled(driver)
    sample = open(os.path.join(SAMPLES, 'kessra', 'temp.txt'), 'rb').read()
    folder = tempfile.mkdtemp(prefix='playground-bad-')
    binary = os.path.join(folder, 'temp.txt')
    with open(binary, 'wb') as f:
        f.write(bytes((i * 97 + 13) % 256 for i in range(4000)))
    not_dxf = os.path.join(folder, 'notes.dxf')
    with open(not_dxf, 'wb') as f:
        f.write(b'These are notes, not a drawing.\r\n')
    cases = [('open-selection', binary, 'return window.playground.say("notSelectionFile", "temp.txt")'),
             ('open-dxf', not_dxf, 'return arguments[0].includes("notes.dxf")'),
             ('open-dxf', os.path.join(FIXTURES, 'broken-entities.dxf'),
              'return window.playground.say("dxfNothingTaken", "broken-entities.dxf")')]
    for button, path, expected in cases:
        driver.execute_script('document.getElementById("selection-problem").textContent = ""')
        driver.find_element(By.ID, button).send_keys(path)
        if path.endswith('broken-entities.dxf'):
            wait_for(driver, 'return !document.getElementById("dxf-choice").hidden', 'the layer choice')
            driver.find_element(By.ID, 'dxf-take').click()
        problem = wait_for(driver, 'return document.getElementById("selection-problem").textContent', path)
        settled(driver)
        wanted = driver.execute_script(expected, problem)
        check(problem == wanted if isinstance(wanted, str) else wanted, '%s: named: %r' % (os.path.basename(path), problem))
        check(selection_now(driver) == sample and last_run(driver)['selection'] == sample,
              '%s: the selection unchanged' % os.path.basename(path))
        driver.find_element(By.ID, button).clear()
    shutil.rmtree(folder)


FORM_CASES = [
    # tool, {field: value} in order, expected option text
    ('kessra', [('kessra-mode', 'D'), ('kessra-count', '8')], '/D8'),
    ('kessra', [('kessra-mode', 'L'), ('kessra-length', '1500')], '/L1500'),
    ('kessra', [('kessra-mode', 'E'), ('kessra-every', '12.5')], '/E12.5'),
    ('kessra', [('kessra-mode', 'T'), ('kessra-pitch', '5'), ('kessra-tick', '2')], '/T5-2'),
    ('kessra', [('kessra-mode', 'R'), ('kessra-pitch', '5'), ('kessra-band', '2')], '/R5-2'),
    ('kessra', [('kessra-mode', 'N'), ('kessra-pitch', '5'), ('kessra-wave', '600'), ('kessra-radius', '1')],
     '/N5-600-1'),
    ('madrel', [('madrel-count', '12'), ('madrel-ratio', '')], '/12'),
    ('madrel', [('madrel-count', '5'), ('madrel-ratio', '7')], '/5.7'),
    ('madrel', [('madrel-count', 'c'), ('madrel-ratio', '')], '/c'),
    ('fendra', [('fendra-angle', '30'), ('fendra-length', '5')], '/30 /5'),
    ('lumo', [('lumo-left', '150'), ('lumo-right', '100'), ('lumo-ends', '')], '/150..100'),
    ('lumo', [('lumo-left', '3'), ('lumo-right', '3'), ('lumo-ends', '2')], '/3..3..2'),
    ('lumo', [('lumo-left', '0'), ('lumo-right', '250'), ('lumo-ends', '1')], '/0..250..1'),
]

WRONG_VALUES = [
    # tool, option text, the tool's own message
    ('kessra', '/D0', 'Kessra: 分割条件が　？'),
    ('kessra', '/T5-0', 'Kessra: 分割条件が　？'),
    ('madrel', '/2000000', 'Madrel: 分割数が多すぎます'),
    ('lumo', '/x', 'Lumo: オプションが？'),
]


def set_form_value(driver, element_id, value):
    element = driver.find_element(By.ID, element_id)
    if element.tag_name == 'select':
        Select(element).select_by_value(value)
    else:
        element.clear()
        if value:
            element.send_keys(value)


def test_forms(driver):
    for tool, fields, expected in FORM_CASES:
        Select(driver.find_element(By.ID, 'tool')).select_by_value(tool)
        for element_id, value in fields:
            set_form_value(driver, element_id, value)
        settled(driver)
        options = driver.find_element(By.ID, 'options').get_attribute('value')
        check(options == expected, '%s form %r: %r, not %r' % (tool, fields, options, expected))
        line = driver.find_element(By.ID, 'command-line').get_attribute('value')
        program = {'madrel': 'Madrel', 'kessra': 'Kessra', 'fendra': 'Fendra', 'lumo': 'Lumo'}[tool]
        check(line == '"%~dp0' + program + '.exe" ' + expected, tool + ' command-file line: ' + line)
        check(last_run(driver)['options'] == expected.split(' '), tool + ' ran with ' + expected)
        # The other way: the option text fills the form.
        set_field(driver, 'options', '')
        set_field(driver, 'options', expected)
        for element_id, value in fields:
            shown = driver.find_element(By.ID, element_id).get_attribute('value')
            check(shown == value, '%s option text %s: field %s shows %r' % (tool, expected, element_id, shown))
    driver.find_element(By.ID, 'copy-command').click()
    wait_for(driver, 'return document.getElementById("copied").textContent === window.playground.say("copied")',
             'the command-file line copied')
    driver.find_element(By.ID, 'save-command').click()
    name, command_file = saved(driver)
    check(name == 'lumo.bat' and command_file == b'@echo off\r\n"%~dp0Lumo.exe" /0..250..1\r\n',
          'the command file: %r' % command_file)
    # An option with a character a command file reads as its own: no line.
    saved_count = driver.execute_script('return window.playground.saved.length')
    set_field(driver, 'options', '/0..250..1&calc')
    driver.find_element(By.ID, 'save-command').click()
    check(driver.find_element(By.ID, 'command-line').get_attribute('value') == '' and
          driver.find_element(By.ID, 'command-problem').text ==
          driver.execute_script('return window.playground.say("optionsNotForBatch")') and
          driver.execute_script('return window.playground.saved.length') == saved_count,
          'no command-file line for an option with "&"')
    for tool, options, message in WRONG_VALUES:
        Select(driver.find_element(By.ID, 'tool')).select_by_value(tool)
        set_field(driver, 'options', options)
        shown = driver.find_element(By.ID, 'messages').text
        check(message in shown.split('\n'), '%s %s shows the tool\'s message: %r' % (tool, options, shown))
        check(shown.count('exit status') == 1, '%s %s: the exit status told once: %r' % (tool, options, shown))
        check(last_run(driver)['status'] == 1, '%s %s: exit status 1' % (tool, options))


def menu_bytes(driver):
    return base64.b64decode(driver.execute_script('return window.playground.menuBytes()'))


def refused(driver, element_id):
    element = driver.find_element(By.ID, element_id)
    why = driver.find_element(By.CSS_SELECTOR, '[data-why="%s"]' % element_id).text
    return 'refused' in element.get_attribute('class'), why


def choose_button(driver, tab, button):
    Select(driver.find_element(By.ID, 'menu-tab')).select_by_value(str(tab))
    Select(driver.find_element(By.ID, 'menu-button')).select_by_value(str(button))


def set_color(driver, element_id, hex_color):
    driver.execute_script('arguments[0].value = arguments[1]; '
                          'arguments[0].dispatchEvent(new Event("input", {bubbles: true}));',
                          driver.find_element(By.ID, element_id), hex_color)


def send_file(driver, input_id, path, counter):
    """Chooses the file at `path` in the file field, and waits until the page has taken it."""
    before = driver.execute_script('return window.playground.%s' % counter)
    driver.find_element(By.ID, input_id).send_keys(path)
    wait_for(driver, 'return window.playground.%s > %d' % (counter, before), path)
    settled(driver)


def open_menu_file(driver, path):
    send_file(driver, 'menu-open', path, 'menusOpened')


def test_menu(driver):
    driver.find_element(By.ID, 'tab-menu').click()
    sample = open(os.path.join(SAMPLES, 'tabbo', 'TabboMenu.txt'), 'rb').read()
    wait_for(driver, 'return window.playground.menuBytes() !== null', 'the sample menu')
    check(menu_bytes(driver) == sample, 'the sample menu unedited: its own bytes')
    check(driver.execute_script('return window.playground.menuProblems.length') == 0,
          'the sample menu with its files: no problems')
    # Edits, each at its field.
    set_field(driver, 'menu-title', '作図ツール集')
    choose_button(driver, 1, 2)
    set_field(driver, 'menu-caption', '等比ハッチ')
    choose_button(driver, 4, 5)
    set_field(driver, 'menu-caption', 'Wave')
    set_field(driver, 'menu-picture', 'wave.bmp')
    set_field(driver, 'menu-command', 'kessra_n.bat')
    set_color(driver, 'menu-button-color', '#102030')
    set_field(driver, 'menu-tab-name-4', '波線')
    # Values the file cannot hold: refused at the field, and never saved
    # (neither as the value before nor without the line): Save names the
    # field. Each typed whole, as when pasted; a field cleared first too.
    for value, why in [('two words', 'valueBlank'), ('한글', 'valueCp932'), ('x' * 200, 'valueLong'),
                       ('道路 幅員', 'valueBlank')]:
        if value == '道路 幅員':
            set_field(driver, 'menu-caption', '')
        driver.execute_script('const f = arguments[0]; f.value = arguments[1]; '
                              'f.dispatchEvent(new Event("input", {bubbles: true}));',
                              driver.find_element(By.ID, 'menu-caption'), value)
        is_refused, shown = refused(driver, 'menu-caption')
        expected_why = driver.execute_script('return window.playground.say(arguments[0])', why)
        check(is_refused and shown == expected_why, 'caption %r refused: %r' % (value[:20], shown))
        saved_count = driver.execute_script('return window.playground.saved.length')
        driver.find_element(By.ID, 'menu-save').click()
        problem = driver.find_element(By.ID, 'menu-save-problem').text
        expected_problem = driver.execute_script(
            'const say = window.playground.say; '
            'return say("menuRefusedValue", say("menuFieldOf", say("menuCaption"), 4, 5), say(arguments[0]))', why)
        check(driver.execute_script('return window.playground.saved.length') == saved_count and
              problem == expected_problem, 'caption %r: nothing saved, Save names the field: %r' % (value[:20], problem))
    # The refused value stays in its field when another button is shown and back.
    choose_button(driver, 4, 6)
    choose_button(driver, 4, 5)
    check(refused(driver, 'menu-caption')[0] and
          driver.find_element(By.ID, 'menu-caption').get_attribute('value') == '道路 幅員',
          'a refused value is kept in its field')
    set_field(driver, 'menu-caption', 'Wave')
    check(refused(driver, 'menu-caption') == (False, '') and
          driver.find_element(By.ID, 'menu-save-problem').text == '', 'a good value is taken again')
    driver.find_element(By.ID, 'menu-save').click()
    time.sleep(0.2)
    name, edited = saved(driver)
    expected = open(os.path.join(FIXTURES, 'TabboMenu.edited.txt'), 'rb').read()
    if edited != expected:
        # Kept to compare with the fixture (diff of the two, in code page 932).
        with open(os.path.join(ARTIFACTS, 'TabboMenu.edited.txt'), 'wb') as kept:
            kept.write(edited or b'')
    check(name == 'TabboMenu.txt' and edited == expected,
          'the edited sample menu: the expected bytes (those saved are in the artifacts)')
    # The saved file read back: the editor shows the edits.
    folder = tempfile.mkdtemp(prefix='playground-menu-')
    path = os.path.join(folder, 'TabboMenu.txt')
    with open(path, 'wb') as f:
        f.write(edited)
    open_menu_file(driver, path)
    choose_button(driver, 4, 5)
    check(driver.find_element(By.ID, 'menu-title').get_attribute('value') == '作図ツール集' and
          driver.find_element(By.ID, 'menu-caption').get_attribute('value') == 'Wave' and
          driver.find_element(By.ID, 'menu-button-color').get_attribute('value') == '#102030',
          'the saved menu read back')
    check(menu_bytes(driver) == edited, 'the saved menu, unedited: its own bytes')

    # A menu with Japanese texts throughout.
    japanese = os.path.join(FIXTURES, 'japanese-menu.txt')
    open_menu_file(driver, japanese)
    check(menu_bytes(driver) == open(japanese, 'rb').read(), 'the Japanese menu unedited: its own bytes')
    # Its pictures are not beside it for the page: named by the checker until added.
    def problems_naming(name):
        return [p for p in driver.execute_script('return window.playground.menuProblems') if name in p]
    check(problems_naming('道路の目盛.bmp'), 'a picture not yet added is named by the checker')
    # The sheet and its problems in the language chosen.
    for language, tab, line in [('ja', 'タブ {}', '{} 行目: '), ('en', 'tab {}', 'line {}: ')]:
        driver.execute_script('window.playground.setLanguage(arguments[0])', language)
        sheet = driver.find_element(By.ID, 'menu-sheet').get_attribute('textContent')
        listed = problems_naming('道路の目盛.bmp')
        number = listed[0].split(' ')[0] if language == 'ja' else listed[0].split(' ')[1].rstrip(':')
        check(all(tab.format(t) in sheet for t in range(5)) and listed[0].startswith(line.format(number)) and
              listed[0] in sheet, 'the menu sheet and its problems in %s: %r' % (language, listed))
    picture = os.path.join(folder, '道路の目盛.bmp')
    shutil.copy(os.path.join(SAMPLES, 'tabbo', 'ticks.bmp'), picture)
    send_file(driver, 'menu-files', picture, 'filesAdded')
    check(not problems_naming('道路の目盛.bmp'), 'an added picture is found')
    choose_button(driver, 0, 1)
    set_field(driver, 'menu-caption', '表示名を変更')
    set_field(driver, 'menu-editor', '秀丸.exe')
    choose_button(driver, 2, 9)
    set_field(driver, 'menu-caption', '新しいボタン')
    set_field(driver, 'menu-tab-name-2', '第三')
    driver.find_element(By.ID, 'menu-save').click()
    time.sleep(0.2)
    name, edited = saved(driver)
    expected = open(os.path.join(FIXTURES, 'japanese-menu.edited.txt'), 'rb').read()
    check(name == 'japanese-menu.txt' and edited == expected, 'the edited Japanese menu: the expected bytes')

    # A menu saved in UTF-8, with a byte-order mark: recognized and converted.
    utf8 = os.path.join(folder, 'utf8-menu.txt')
    with open(utf8, 'wb') as f:
        f.write(b'\xef\xbb\xbf' + sample.decode('cp932').encode('utf-8'))
    open_menu_file(driver, utf8)
    banner = driver.find_element(By.ID, 'menu-utf8')
    check(banner.is_displayed(), 'a UTF-8 menu is recognized')
    driver.find_element(By.ID, 'menu-convert').click()
    time.sleep(0.2)
    check(not banner.is_displayed() and menu_bytes(driver) == sample, 'the UTF-8 menu converted to code page 932')
    shutil.rmtree(folder)
    driver.find_element(By.ID, 'tab-tools').click()


def test_menu_undo(driver):
    """The menu editor's undo: an edit, then another menu opened over the edits, each taken back."""
    driver.find_element(By.ID, 'tab-menu').click()
    driver.find_element(By.ID, 'menu-sample').click()
    settled(driver)
    sample = menu_bytes(driver)
    set_field(driver, 'menu-title', 'Mine')
    edited = menu_bytes(driver)
    check(edited != sample, 'the menu edited')
    open_menu_file(driver, os.path.join(FIXTURES, 'japanese-menu.txt'))
    driver.find_element(By.ID, 'menu-undo').click()
    settled(driver)
    check(menu_bytes(driver) == edited and
          driver.find_element(By.ID, 'menu-title').get_attribute('value') == 'Mine',
          'undo after another menu was opened: the edited menu again')
    driver.find_element(By.ID, 'menu-undo').click()
    settled(driver)
    check(menu_bytes(driver) == sample, 'undo of the typing: the sample menu again')
    driver.find_element(By.ID, 'tab-tools').click()


def screenshots(driver, language):
    driver.find_element(By.ID, 'tab-tools').click()
    driver.execute_script('window.playground.setLanguage(arguments[0])', language)
    choose_sample(driver, 'kessra/wave')
    settled(driver)
    driver.save_screenshot(os.path.join(ARTIFACTS, 'playground-%s.png' % language))
    told = driver.find_element(By.ID, 'dxf-told').text
    if language == 'ja':
        check(told and 'skipped' not in told, 'the DXF note told again in Japanese: %r' % told)
    driver.find_element(By.ID, 'tab-menu').click()
    driver.find_element(By.ID, 'menu-sample').click()
    time.sleep(0.3)
    driver.save_screenshot(os.path.join(ARTIFACTS, 'playground-menu-%s.png' % language))
    driver.find_element(By.ID, 'tab-tools').click()


def test_phone_and_keys(driver):
    """At a phone's width the columns stack and the drawing takes the width; the tabs follow the arrow keys."""
    driver.find_element(By.ID, 'tab-tools').click()
    choose_sample(driver, 'kessra/wave')
    settled(driver)
    try:
        driver.set_window_size(390, 844)
        time.sleep(0.3)
        widths = driver.execute_script(
            'return [document.documentElement.scrollWidth, document.documentElement.clientWidth, '
            'document.querySelector("#picture svg").getBoundingClientRect().width]')
        check(widths[0] <= widths[1] and widths[2] >= widths[1] * 0.8, 'a phone: no sideways scroll, the drawing '
              'the width: %r' % widths)
        for language in ['en', 'ja']:
            driver.execute_script('window.playground.setLanguage(arguments[0])', language)
            settled(driver)
            driver.save_screenshot(os.path.join(ARTIFACTS, 'playground-phone-%s.png' % language))
        driver.execute_script('window.playground.setLanguage("en")')
        settled(driver)
    finally:
        driver.set_window_size(1500, 1400)
    label = driver.execute_script('return document.querySelector("#picture svg").getAttribute("aria-label")')
    check(label and '/N5-600-1' in label, 'the drawing has a name that says what it shows: %r' % label)
    driver.find_element(By.ID, 'tab-tools').send_keys(Keys.ARROW_RIGHT)
    check(driver.find_element(By.ID, 'menu-panel').is_displayed() and
          driver.switch_to.active_element.get_attribute('id') == 'tab-menu', 'the arrow key moves to the next tab')
    driver.find_element(By.ID, 'tab-menu').send_keys(Keys.ARROW_LEFT)
    check(driver.find_element(By.ID, 'tools-panel').is_displayed(), 'and back')


def test_language(downloads):
    driver = start_browser('ja', downloads)
    try:
        check(driver.execute_script('return document.documentElement.lang') == 'ja' and
              driver.title == '作図ツールを試す', 'Japanese where the browser prefers it')
        Select(driver.find_element(By.ID, 'language')).select_by_value('en')
        check(driver.title == 'Try the tools' and
              driver.find_element(By.ID, 'save-result').text == 'Save jwc_temp.txt', 'switched to English')
        driver.refresh()
        wait_for(driver, 'return window.playground && window.playground.ready', 'the page to start again')
        check(driver.title == 'Try the tools' and driver.find_element(By.ID, 'language').get_attribute('value') == 'en',
              'the language chosen is kept on reload')
        # The work in hand is kept and offered back.
        before = driver.find_element(By.ID, 'element-count').text
        type_point(driver, '5, 5')
        drawn = driver.find_element(By.ID, 'element-count').text
        check(drawn != before, 'a typed point drawn')
        # So is the menu being edited.
        driver.find_element(By.ID, 'tab-menu').click()
        wait_for(driver, 'return window.playground.menuBytes() !== null', 'the sample menu')
        set_field(driver, 'menu-title', 'Kept')
        edited_menu = menu_bytes(driver)
        driver.find_element(By.ID, 'tab-tools').click()
        time.sleep(1)
        driver.refresh()
        wait_for(driver, 'return window.playground && window.playground.ready', 'the page to start once more')
        check(driver.find_element(By.ID, 'work-kept').is_displayed(), 'the work kept is offered back')
        driver.find_element(By.ID, 'work-restore').click()
        settled(driver)
        check(driver.find_element(By.ID, 'element-count').text == drawn and
              b' 5 5\r\n' in last_run(driver)['selection'], 'the work taken up again')
        driver.find_element(By.ID, 'tab-menu').click()
        wait_for(driver, 'return window.playground.menuBytes() !== null', 'the sample menu again')
        check(driver.find_element(By.ID, 'menu-kept').is_displayed() and
              'TabboMenu.txt' in driver.find_element(By.ID, 'menu-kept-note').text, 'the menu kept is offered back')
        driver.find_element(By.ID, 'menu-restore').click()
        check(menu_bytes(driver) == edited_menu and
              driver.find_element(By.ID, 'menu-title').get_attribute('value') == 'Kept', 'the menu taken up again')
        driver.find_element(By.ID, 'menu-undo').click()
        check(menu_bytes(driver) != edited_menu, 'undo after the menu taken up: the sample menu')
        check_log(driver)
    finally:
        stop_browser(driver)


def check_log(driver):
    errors = [e for e in driver.get_log('browser') if e['level'] in ('SEVERE', 'WARNING')]
    check(not errors, 'nothing logged: %r' % errors)


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    downloads = tempfile.mkdtemp(prefix='playground-downloads-')
    driver = start_browser('en', downloads)
    try:
        check(driver.title == 'Try the tools', 'English where the browser prefers it')
        tests = [test_form_starts, test_samples, test_forms, test_clicks, test_undo, test_ask_before_replacing,
                 test_drawing, test_pinch, test_stop,
                 test_bad_files, test_dxf, test_too_large, test_menu, test_menu_undo, test_phone_and_keys]
        # PLAYGROUND_TESTS=test_undo,test_menu runs only those (while working on them).
        only = os.environ.get('PLAYGROUND_TESTS')
        for test in [t for t in tests if not only or t.__name__ in only.split(',')]:
            try:
                test(driver)
            except Exception:  # one test's failure must not hide the others'
                check(False, test.__name__ + ': ' + traceback.format_exc())
        # The downloads reached the folder as files.
        check(os.path.isfile(os.path.join(downloads, 'jwc_temp.txt')), 'a download reached the disk')
        screenshots(driver, 'en')
        screenshots(driver, 'ja')
        check_log(driver)
    finally:
        stop_browser(driver)
    test_language(downloads)
    shutil.rmtree(downloads, ignore_errors=True)
    print('%d passed, %d failed' % (RESULTS['passed'], RESULTS['failed']))
    return 0 if RESULTS['failed'] == 0 and RESULTS['passed'] > 0 else 1


if __name__ == '__main__':
    sys.exit(main())
