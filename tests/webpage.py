#!/usr/bin/python3
"""What the suites of the page share (tst_web_*.py): the single-file page
in headless Chromium, opened from file://, held to the native drawing core,
its pixels outside label text and the four button boxes; a fresh start of
the page for each test; and the page's timers held, so that no test waits
for a length of time.

    tst_web_SUITE.py PAGE.html SCENEDUMP
"""
import io
import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

PAGE, SCENEDUMP = sys.argv[1], sys.argv[2]
WIDTH, HEIGHT = 659, 449
LABELS = [(48, 104, 34, 20), (128, 176, 12, 20), (624, 128, 15, 20), (624, 224, 15, 20),
          (648, 144, 11, 20), (648, 240, 11, 20), (320, 32, 31, 16), (320, 424, 31, 16),
          (360, 32, 59, 16), (360, 424, 68, 16)]
# The bar over the second Q is drawn over its label's box.
OVER_LABELS = [(624, 224, 16, 3)]
BUTTONS = {"Button1": (24, 122), "Button3": (104, 192), "Button2": (376, 56), "Button4": (376, 400)}
PRESS_OF = {"Button1": "0", "Button3": "1", "Button2": "2", "Button4": "3"}
# The record's fields and the elements that draw them, as the code has them.
CODE_NAME = (r"\b(?:MasterTop|MasterBottom|MasterInTop|MasterInBottom|SlaveInTop|SlaveInBottom|TBar|QBar"
             r"|Image\d+)\b")
SIGNALS = ["JK", "MasterInTop", "MasterInBottom", "MasterTop", "MasterBottom", "SlaveInTop",
           "SlaveInBottom", "T", "TBar", "Q", "QBar"]


def inside(x, y, boxes):
    return any(l <= x < l + w and t <= y < t + h for (l, t, w, h) in boxes)


def page_only(x, y):
    """Pixels that are the page's own: label text and the native buttons."""
    if inside(x, y, OVER_LABELS):
        return False
    return inside(x, y, LABELS) or inside(x, y, [(l, t, 17, 17) for (l, t) in BUTTONS.values()])


def native(presses, scale=1):
    """The native core's levels and frame after `presses`."""
    with tempfile.NamedTemporaryFile(suffix=".ppm") as out:
        levels = subprocess.run([SCENEDUMP, str(scale), out.name] + presses, check=True,
                                capture_output=True, text=True).stdout.splitlines()[0]
        return dict(zip(SIGNALS, (int(c) for c in levels))), Image.open(out.name).convert("RGB").copy()


def native_gates(presses):
    """The gates as the native core names them for a screen reader, with their levels."""
    lines = subprocess.run([SCENEDUMP, "1", "/dev/null"] + presses, check=True, capture_output=True,
                           text=True).stdout.splitlines()[1:]
    return sorted("NAND, %s, výstup %s" % tuple(line.split("\t")) for line in lines)


def native_exercise(seed, answers):
    """The native core's tasks of `seed` answered by `answers`: question,
    the signals hidden while it waits, verdict, tally and levels after each."""
    lines = subprocess.run([SCENEDUMP, "exercise", str(seed), answers], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    return [(lines[i], [s for s, c in zip(SIGNALS, lines[i + 1]) if c == "?"], lines[i + 2], lines[i + 3],
             dict(zip(SIGNALS, (int(c) for c in lines[i + 4])))) for i in range(0, len(lines), 5)]


def browser(scale=1, flags=(), before_page=None, languages="cs-CZ,cs"):
    """Chromium on the page, its user's languages `languages` (Czech unless asked)."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    options.add_argument("--lang=" + languages.split(",")[0])
    for flag in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1100,800", "--force-device-scale-factor=%d" % scale,
                 "--hide-scrollbars", "--user-data-dir=" + tempfile.mkdtemp(prefix="jk-chromium-")] + list(flags):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if before_page:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before_page})
    driver.get("file://" + os.path.abspath(PAGE))
    if not flags and not before_page:
        wait_ready(driver)
    return driver


def wait_ready(driver):
    """Until the page has drawn everything, its fonts included."""
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.documentElement.hasAttribute('data-ready')"))


def saved(driver, save):
    """The name and text of the file the page saves when `save` is called:
    the link the page clicks, read back."""
    driver.execute_script("""
        window.saved = null;
        HTMLAnchorElement.prototype.click = function () {
            var name = this.download;
            fetch(this.href).then(function (r) { return r.text(); }).then(function (t) { window.saved = [name, t]; });
        };""")
    save()
    return WebDriverWait(driver, 5).until(lambda d: d.execute_script("return window.saved"))


# Runs before the page's own scripts: a timed call of a lever's second, as
# long as the layout says, and the race's steps, at the race's pace, wait in
# `held` instead of running by themselves.
HELD_TIMERS = """
    (function () {
        var realTimeout = window.setTimeout, realClear = window.clearInterval;
        var held = window.held = [];
        function lever() {
            return window.Module && Module.page && Module.page.layout && Module.page.layout.leverMilliseconds;
        }
        function raceStep() {
            return window.Module && Module.page && Module.page.race && Module.page.race.milliseconds;
        }
        window.setTimeout = function (f, ms) {
            if (!lever() || ms !== lever())
                return realTimeout.apply(window, arguments);
            held.push({ run: f, ms: ms, repeats: false });
            return 0;
        };
        var realInterval = window.setInterval;
        window.setInterval = function (f, ms) {
            if (!raceStep() || ms !== raceStep())
                return realInterval.apply(window, arguments);
            held.push({ run: f, ms: ms, repeats: true });
            return -held.length;
        };
        window.clearInterval = function (id) {
            if (id < 0)
                held[-id - 1].cleared = true;
            else
                realClear(id);
        };
    })();"""


def main():
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:])


class PageChecks(unittest.TestCase):
    def drawing(self, driver=None, scale=1):
        driver = driver or self.driver
        shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
        return shot.crop((0, 0, WIDTH * scale, HEIGHT * scale))

    def assert_same_drawing(self, presses, driver=None, scale=1):
        _, expected = native(presses, scale)
        shown = self.drawing(driver, scale)
        self.assertEqual(shown.size, expected.size)
        a, b = shown.load(), expected.load()
        differing = [(x, y) for y in range(HEIGHT * scale) for x in range(WIDTH * scale)
                     if not page_only(x // scale, y // scale) and a[x, y] != b[x, y]]
        self.assertEqual(differing[:5], [], "%d pixels differ from the core after %s" % (len(differing), presses))
        # The labels show text: their boxes are not all background.
        text = [(x, y) for (l, t, w, h) in LABELS for y in range(t * scale, (t + h) * scale)
                for x in range(l * scale, (l + w) * scale) if a[x, y] != (212, 208, 200)]
        self.assertGreater(len(text), 200)



class OneBrowser(unittest.TestCase):
    """One browser for all of a class's tests."""

    @classmethod
    def setUpClass(cls):
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()


class PageTest(OneBrowser, PageChecks):
    """A fresh start of the page in one browser for all of a class's tests."""

    def setUp(self):
        # Each test begins from a fresh start of the page, without options.
        if "#" in self.driver.current_url:
            self.driver.get("about:blank")
            self.driver.get("file://" + os.path.abspath(PAGE))
        else:
            self.driver.refresh()
        wait_ready(self.driver)
        self.driver.get_log("browser")

    def tearDown(self):
        severe = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(severe, [], "the page threw or logged an error")

    def click_at(self, x, y, button="left"):
        self.driver.execute_script("window.scrollTo(0, 0)")
        canvas = self.driver.find_element(By.ID, "drawing")
        actions = ActionChains(self.driver).move_to_element_with_offset(canvas, x - WIDTH // 2, y - HEIGHT // 2)
        (actions.context_click() if button == "right" else actions.click()).perform()

    def page_levels(self):
        return self.driver.execute_script(
            "var l = {}, page = Module.page;"
            "page.layout.signals.forEach(function (s, i) { l[s.name] = page.state.levels[i]; }); return l;")

    def text_of(self, element_id):
        return self.driver.find_element(By.ID, element_id).text

    def text_of_hidden(self, element_id):
        return self.driver.execute_script("return document.getElementById(arguments[0]).textContent", element_id)

    def open_at(self, fragment):
        self.driver.get("about:blank")
        self.driver.get("file://" + os.path.abspath(PAGE) + fragment)
        wait_ready(self.driver)

    def told(self, outside="script, style"):
        """Every text and accessible name of the page outside `outside`."""
        return self.driver.execute_script("""
            var told = [document.title], walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT);
            while (walker.nextNode()) {
                var e = walker.currentNode;
                if (e.closest(arguments[0]))
                    continue;
                ['aria-label', 'aria-description', 'title', 'alt', 'value'].forEach(function (a) {
                    if (e.getAttribute(a)) told.push(e.getAttribute(a));
                });
                Array.prototype.forEach.call(e.childNodes, function (n) {
                    if (n.nodeType === 3 && n.data.trim()) told.push(n.data);
                });
            }
            return told;""", outside)

    def accessibility_tree(self):
        """The page as the browser gives it to a screen reader."""
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        value = lambda node, key: node.get(key, {}).get("value", "")
        return [dict(role=value(n, "role"), name=value(n, "name"), description=value(n, "description"),
                     properties={p["name"]: p["value"].get("value") for p in n.get("properties", [])})
                for n in nodes if not n.get("ignored")]

    def downloaded(self, kind):
        self.click_at(600, 400, "right")
        return saved(self.driver, lambda: self.driver.find_element(By.CSS_SELECTOR, "[data-save=%s]" % kind).click())

    def hold_timers(self):
        """The page loaded afresh with its levers' seconds, the start-up one
        among them, and the race's steps held in `window.held` until
        run_held() runs them as their timers would."""
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": HELD_TIMERS})
        try:
            self.driver.refresh()
            wait_ready(self.driver)
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": script["identifier"]})
        self.driver.get_log("browser")

    def held(self):
        """The held timers not yet run out: [milliseconds, repeats] each."""
        return self.driver.execute_script(
            "return window.held.filter(function (t) { return !t.cleared; })"
            ".map(function (t) { return [t.ms, t.repeats]; })")

    def run_held(self, most=1000):
        """Runs each held timer as it would run, a one-shot once and an
        interval again and again until it is cleared, at most `most` calls
        in all; returns how many were made."""
        return self.driver.execute_script("""
            var most = arguments[0], calls = 0;
            for (var i = 0; i < window.held.length && calls < most; ++i) {
                var timer = window.held[i];
                while (!timer.cleared && calls < most) {
                    ++calls;
                    timer.run();
                    if (!timer.repeats)
                        timer.cleared = true;
                }
            }
            return calls;""", most)
