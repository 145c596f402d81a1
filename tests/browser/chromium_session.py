"""Debian's chromium, headless, driven by Debian's chromedriver through
python3-selenium, with the page that tries the tools open from file:// and
the network off. Shared by the page's browser tests and its benchmark.

As root, on a machine whose network is closed: no sandbox, no GPU, none of
the browser's own connections (background networking, component updates,
sync), a fresh profile each time.
"""
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start(page, language='en', downloads=None):
    profile = tempfile.mkdtemp(prefix='playground-profile-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--user-data-dir=' + profile, '--window-size=1500,1400', '--lang=' + language]:
        options.add_argument(argument)
    prefs = {'intl.accept_languages': language}
    if downloads:
        prefs.update({'download.default_directory': downloads, 'download.prompt_for_download': False})
    options.add_experimental_option('prefs', prefs)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    # Leaving the page after a change asks first; the tests leave it anyway.
    options.set_capability('unhandledPromptBehavior', 'accept')
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.profile = profile
    # The network off: the page must need nothing from outside.
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.emulateNetworkConditions',
                           {'offline': True, 'latency': 0, 'downloadThroughput': 0, 'uploadThroughput': 0})
    if downloads:
        driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
    driver.get('file://' + page)
    wait_for(driver, 'return window.playground && window.playground.ready', 'the page to start', 120)
    return driver


def stop(driver):
    profile = driver.profile
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)


def wait_for(driver, script, what, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError('timed out waiting for ' + what)


def settled(driver):
    """Waits until the page has run and drawn every change made so far."""
    time.sleep(0.05)
    wait_for(driver, 'return window.playground.idle()', 'the runs to end')
