#!/usr/bin/python3
"""The single-file page in headless Chromium, opened from file://, held to
the native drawing core: its pixels outside label text and the four button
boxes, its levels, readouts and captions after each press, the switch
levers' second, the menu with its panels, the NAND explorer, the same page
at a device pixel ratio of 2, and a seeded storm of clicks and keys.

    tst_web.py PAGE.html SCENEDUMP
"""
import base64
import gzip
import io
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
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


class WebPage(OneBrowser, PageChecks):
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

    # -- tests --

    def test_start_up(self):
        self.assertEqual(self.driver.title, "J-K klopný obvod")
        self.assert_same_drawing([])
        self.assertEqual(self.text_of("Button1"), "1")
        self.assertEqual(self.text_of("Button3"), "0")
        readouts = self.driver.find_element(By.ID, "readouts").get_attribute("textContent")
        self.assertEqual(readouts, "Q = 0, Q negované = 1")
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Button1")
        # Everything is inside the one file: nothing was fetched.
        self.assertEqual(self.driver.execute_script("return performance.getEntriesByType('resource').length"), 0)

    def test_buttons_are_real_buttons_in_tab_order(self):
        names = []
        for _ in range(4):
            active = self.driver.switch_to.active_element
            names.append((active.get_attribute("id"), active.get_attribute("aria-label")))
            active.send_keys(Keys.TAB)
        self.assertEqual(names, [("Button1", "J=K, úroveň 1"), ("Button3", "T, úroveň 0"), ("Button2", "nulování"),
                                 ("Button4", "nastavení")])
        for name, (left, top) in BUTTONS.items():
            box = self.driver.find_element(By.ID, name).rect
            self.assertEqual((box["x"], box["y"], box["width"], box["height"]), (left, top, 17, 17), name)
            described = self.driver.find_element(By.ID, name).get_attribute("aria-describedby")
            self.assertTrue(self.text_of_hidden(described), name)

    def text_of_hidden(self, element_id):
        return self.driver.execute_script("return document.getElementById(arguments[0]).textContent", element_id)

    def test_presses_follow_the_model(self):
        # A clock cycle, J=K, another cycle and both switches, by mouse,
        # Space and Enter; after each the page shows what the core shows.
        steps = [("Button3", "click"), ("Button3", "click"), ("Button1", "space"), ("Button3", "enter"),
                 ("Button3", "click"), ("Button4", "click"), ("Button2", "click")]
        # The switches' one-second timers are held, so that the closed levers
        # are still there however slowly this machine takes the screenshot;
        # the reopening itself is timed in the next test.
        self.driver.execute_script("""
            window.heldTimers = [];
            window.realSetTimeout = window.setTimeout;
            window.setTimeout = function (f, ms) {
                if (ms !== 1000) return window.realSetTimeout(f, ms);
                window.heldTimers.push(f);
                return 0;
            };""")
        presses = []
        for name, how in steps:
            if how == "click":
                left, top = BUTTONS[name]
                self.click_at(left + 8, top + 8)
            else:
                button = self.driver.find_element(By.ID, name)
                self.driver.execute_script("arguments[0].focus()", button)
                button.send_keys(Keys.SPACE if how == "space" else Keys.ENTER)
            presses.append(PRESS_OF[name])
            levels, _ = native(presses)
            self.assertEqual(self.page_levels(), levels, presses)
            self.assertEqual(self.text_of("Button1"), str(levels["JK"]))
            self.assertEqual(self.text_of("Button3"), str(levels["T"]))
            readouts = self.driver.find_element(By.ID, "readouts").get_attribute("textContent")
            self.assertEqual(readouts, "Q = %d, Q negované = %d" % (levels["Q"], levels["QBar"]))
        # The levers are drawn closed after the two pulses, and open once
        # their timers have run.
        self.assert_same_drawing(presses + ["c0", "c1"])
        self.driver.execute_script("""
            window.setTimeout = window.realSetTimeout;
            window.heldTimers.forEach(function (f) { f(); });""")
        self.assert_same_drawing(presses)

    def test_lever_reopens_a_second_after_the_press_that_closed_it(self):
        # Timed inside the page: press, press again half a second later, and
        # note when the lever is drawn open again.
        elapsed = self.driver.execute_async_script("""
            var done = arguments[0];
            var ctx = document.getElementById('drawing').getContext('2d');
            function open() { return ctx.getImageData(348, 405, 1, 1).data[0] !== 0; }  // Image141's bar
            var button = document.getElementById('Button4');
            var start = performance.now();
            button.click();
            var closedAtOnce = !open();
            setTimeout(function () { button.click(); }, 500);
            (function poll() {
                if (open()) done([closedAtOnce, performance.now() - start]);
                else if (performance.now() - start > 3000) done([closedAtOnce, -1]);
                else setTimeout(poll, 5);
            })();""")
        self.assertTrue(elapsed[0], "the lever is drawn closed at once")
        self.assertGreaterEqual(elapsed[1], 990)
        self.assertLess(elapsed[1], 1300, "the second press does not restart the second")

    def test_menu_and_panels(self):
        for name in ["Button3", "Button3", "Button4"]:
            self.driver.find_element(By.ID, name).click()
        self.click_at(600, 400, "right")
        menu = self.driver.find_element(By.ID, "menu")
        self.assertTrue(menu.is_displayed())
        items = [b.text for b in menu.find_elements(By.TAG_NAME, "button")]
        self.assertEqual(items, ["100 %", "200 %", "300 %", "400 %", "Časový průběh…", "Krokování…",
                                 "Tabulka přechodů…", "Ukázky…", "Proč master–slave?…", "Procvičování…",
                                 "Uložit průběh jako PNG",
                                 "Uložit průběh jako SVG",
                                 "Uložit průběh jako CSV", "Uložit obvod jako PNG", "Uložit obvod jako SVG",
                                 "Pracovní list…",
                                 "Úrovně číslicemi", "Kdo poslouchá", "Barvy pro barvoslepé", "Vysoký kontrast",
                                 "Klávesy J, T, N, S", "Odkaz na tento stav…", "O programu…"])
        self.assertEqual(self.driver.switch_to.active_element.text, "100 %")

        self.driver.find_element(By.CSS_SELECTOR, "[data-open=trace]").click()
        self.assertFalse(menu.is_displayed())
        trace = self.driver.find_element(By.ID, "trace")
        self.assertTrue(trace.is_displayed())
        rows = trace.find_elements(By.CSS_SELECTOR, "#trace-table tbody tr")
        self.assertEqual(len(rows), 14, "a pulse is thirteen evaluations, after the start")
        self.assertIn("nastavení", self.text_of("trace-heading"))
        self.assertTrue(self.text_of("trace-verdict").startswith("Obvod "))
        self.driver.find_element(By.ID, "trace-forward").click()
        self.assertEqual(self.text_of("trace-position"), "Krok 1 z 13: horní hradlo závory masteru")
        self.assertEqual(rows[1].find_elements(By.TAG_NAME, "td")[0].text, "horní hradlo závory masteru")

        # The menu key on a focused button opens the same menu.
        self.driver.find_element(By.ID, "Button1").send_keys(Keys.SHIFT, Keys.F10)
        self.assertTrue(menu.is_displayed())
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        chart = self.driver.find_element(By.ID, "timing-svg")
        self.assertEqual(len(chart.find_elements(By.CSS_SELECTOR, "#timing-columns > g")), 4,
                         "the start and three presses")
        self.assertEqual(self.text_of("timing-count"), "Sloupců: 4")
        # A new press adds a column to the open diagram.
        self.driver.find_element(By.ID, "Button3").click()
        self.assertEqual(len(chart.find_elements(By.CSS_SELECTOR, "#timing-columns > g")), 5)

        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=about]").click()
        self.assertIn("J-K klopný obvod, verze", self.text_of("about"))
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.driver.find_element(By.ID, "about").is_displayed())
        self.assertEqual(len(self.driver.window_handles), 1, "nothing opened a window or a tab")

    def test_who_listens_pales_the_closed_latch(self):
        master_gate, slave_gate = (288, 137), (519, 153)

        def pale(pixel):
            return pixel != (0, 0, 0) and 100 < sum(pixel) / 3 < 180
        self.assertEqual(self.drawing().getpixel(master_gate), (0, 0, 0))
        self.click_at(600, 400, "right")
        item = self.driver.find_element(By.CSS_SELECTOR, "[data-listen]")
        self.assertEqual(item.text, "Kdo poslouchá")
        item.click()
        self.driver.execute_script("window.scrollTo(0, 0)")
        shot = self.drawing()
        self.assertTrue(pale(shot.getpixel(master_gate)), shot.getpixel(master_gate))
        self.assertEqual(shot.getpixel(slave_gate), (0, 0, 0))
        self.assertEqual(self.text_of("listener"), "Poslouchá slave (T = 0)")
        self.driver.find_element(By.ID, "Button3").click()
        shot = self.drawing()
        self.assertEqual(shot.getpixel(master_gate), (0, 0, 0))
        self.assertTrue(pale(shot.getpixel(slave_gate)), shot.getpixel(slave_gate))
        self.assertEqual(self.text_of("listener"), "Poslouchá master (T = 1)")
        # Off again, the drawing is the core's of today.
        self.click_at(600, 400, "right")
        self.assertEqual(item.get_attribute("aria-checked"), "true")
        item.click()
        self.assertFalse(self.driver.find_element(By.ID, "listener").is_displayed())
        self.driver.execute_script("window.scrollTo(0, 0)")
        self.assert_same_drawing(["1"])

    def test_timing_diagram_compares_an_edge_triggered_flip_flop(self):
        for name in ["Button1", "Button3", "Button1", "Button1", "Button3"]:  # ones catching
            self.driver.find_element(By.ID, name).click()
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        names = self.driver.find_element(By.ID, "timing-names")
        self.assertNotIn("Q řízený hranou", names.text)
        self.driver.find_element(By.ID, "timing-edge").click()
        self.assertIn("Q řízený hranou", self.text_of_hidden("timing-names"))
        self.assertEqual(self.driver.find_element(By.ID, "timing-svg").get_attribute("height"), "292")
        differs = self.driver.find_elements(By.CSS_SELECTOR, "#timing-columns .differs")
        self.assertEqual(len(differs), 1, "only the last column, where the master caught a one")
        self.assertIn("podbarvený", self.text_of("timing-legend"))
        # A new press follows with the row; the table saved has its column.
        self.driver.find_element(By.ID, "Button3").click()
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#timing-columns > g")), 7)
        name, csv = self.downloaded("csv")
        self.assertTrue(csv.splitlines()[0].endswith(",Q řízený hranou"), csv.splitlines()[0])
        self.assertEqual([line.split(",")[-1] for line in csv.splitlines()[1:]], ["0"] * 7)

    def cued(self):
        return [b for b in BUTTONS if "cued" in self.driver.find_element(By.ID, b).get_attribute("class").split()]

    def test_a_demonstration_from_start_to_end(self):
        self.driver.find_element(By.ID, "Button3").click()  # the demonstration sets its own start
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=demos]").click()
        self.assertEqual(self.driver.find_element(By.ID, "demos-choice").get_attribute("value"), "0")
        self.assertEqual(self.text_of("demos-progress"), "Krok 1 z 4")
        self.assertEqual(self.page_levels(), native([])[0])
        nxt = self.driver.find_element(By.ID, "demos-next")
        presses = []
        for step in range(4):
            cued = self.cued()
            self.assertEqual(len(cued), 1, "one button ringed at step %d" % (step + 1))
            self.assertFalse(nxt.is_enabled())
            if step == 1:
                # Another button than the one asked for: Back goes to the step's start.
                other = next(b for b in BUTTONS if b != cued[0])
                self.driver.find_element(By.ID, other).click()
                self.assertIn("Zpět", self.text_of("demos-outcome"))
                self.assertFalse(nxt.is_enabled())
                self.driver.find_element(By.ID, "demos-back").click()
                self.assertEqual(self.page_levels(), native(presses)[0])
                self.assertEqual(self.cued(), cued)
            # The panel's own button presses it, or the ringed one on the drawing.
            self.driver.find_element(By.ID, "demos-press" if step % 2 else cued[0]).click()
            presses.append(PRESS_OF[cued[0]])
            self.assertEqual(self.page_levels(), native(presses)[0])
            outcome = self.text_of("demos-outcome")
            self.assertTrue(outcome.startswith("Master se "), outcome)
            self.assertEqual(self.text_of_hidden("demos-said"), outcome)
            self.assertEqual(self.cued(), [])
            nxt.click()
        self.assertEqual(presses, ["0", "0", "1", "1"])
        self.assertEqual(self.text_of("demos-progress"), "Ukázka je u konce.")
        self.assertIn("sestupné hraně", self.text_of("demos-instruction"))
        self.assertEqual(self.page_levels()["Q"], 1)
        self.driver.execute_script("window.scrollTo(0, 0)")
        self.assert_same_drawing(presses)
        # Closed, the panel leaves no ring and does not follow presses.
        self.driver.find_element(By.ID, "demos-back").click()
        self.assertEqual(self.cued(), ["Button3"])
        self.driver.find_element(By.CSS_SELECTOR, "#demos [data-close]").click()
        self.assertEqual(self.cued(), [])

    def native_race(self, actions):
        """The native core's latch after `actions`: levels, sentences, count and frame."""
        with tempfile.NamedTemporaryFile(suffix=".ppm") as out:
            lines = subprocess.run([SCENEDUMP, "race", "1", out.name] + actions, check=True,
                                   capture_output=True, text=True).stdout.splitlines()
            return lines, Image.open(out.name).convert("RGB").copy()

    def assert_race_as_native(self, actions):
        lines, expected = self.native_race(actions)
        self.assertEqual([self.text_of("race-latch-sentence"), self.text_of("race-circuit-sentence"),
                          self.text_of("race-count")], lines[1:4], actions)
        # The latch's pixels, but for its texts and the buttons over it.
        state = self.driver.execute_script("return Module.page.race")
        own = [t["box"] for t in state["texts"]] + [i["button"] for i in state["inputs"]]
        latch = self.driver.find_element(By.ID, "race-latch")
        shown = Image.open(io.BytesIO(latch.screenshot_as_png)).convert("RGB")
        self.assertEqual(shown.size, expected.size)
        a, b = shown.load(), expected.load()
        differing = [(x, y) for y in range(expected.size[1]) for x in range(expected.size[0])
                     if not inside(x, y, own) and a[x, y] != b[x, y]]
        self.assertEqual(differing[:5], [], "%d pixels differ from the core after %s" % (len(differing), actions))

    def test_race_of_the_plain_latch_beside_the_flip_flop(self):
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=race]").click()
        pause = self.driver.find_element(By.ID, "race-pause")
        pause.click()
        self.assert_race_as_native([])
        self.driver.find_element(By.CSS_SELECTOR, "#race-latch [data-input='1']").click()
        step = self.driver.find_element(By.ID, "race-step")
        actions = ["T"]
        for _ in range(6):
            step.click()
            actions.append("s")
        self.assert_race_as_native(actions)
        self.assertIn(self.text_of("race-count"), self.text_of_hidden("race-said"))
        # J is J=K's key in the panel; the main circuit stays as it was.
        step.send_keys("j")
        actions.append("J")
        self.assert_race_as_native(actions)
        self.assertEqual(self.page_levels(), native([])[0])
        # Running again, the steps go on by themselves until both rest.
        pause.click()
        WebDriverWait(self.driver, 20).until(lambda d: not d.execute_script("return Module.page.race.running"))
        ran = int(re.search(r"\d+", self.text_of("race-count")).group())
        actions += ["s"] * (ran - actions.count("s"))
        self.assert_race_as_native(actions)
        # A clock pulse of the delays chosen, by its button or the key I, and
        # only while T = 0.
        pause.click()
        self.driver.find_element(By.CSS_SELECTOR, "#race-latch [data-input='1']").click()
        step.send_keys("j")
        actions += ["T", "J"]
        for _ in range(6):
            step.click()
            actions.append("s")
        pulse = self.driver.find_element(By.ID, "race-pulse")
        delays = self.driver.find_element(By.ID, "race-pulse-delays")
        self.assertEqual(delays.get_attribute("value"), "2")
        pulse.click()
        self.assertFalse(pulse.is_enabled())
        self.assertIn("Impuls hodin na 2", self.text_of_hidden("race-said"))
        for _ in range(8):
            step.click()
        actions += ["P2"] + ["s"] * 8
        self.assert_race_as_native(actions)
        self.assertTrue(pulse.is_enabled())
        self.assertIn("jen jednou", self.text_of("race-latch-sentence"))
        delays.clear()
        delays.send_keys("1")
        step.send_keys("i")
        for _ in range(8):
            step.click()
        actions += ["P1"] + ["s"] * 8
        self.assert_race_as_native(actions)
        self.assertIn("rychlejší", self.text_of("race-latch-sentence"))
        # The demonstration of no race-around points here.
        self.driver.find_element(By.CSS_SELECTOR, "#race [data-close]").click()
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=demos]").click()
        self.assertFalse(self.driver.find_element(By.ID, "demos-race").is_displayed())
        choice = self.driver.find_element(By.ID, "demos-choice")
        choice.find_elements(By.TAG_NAME, "option")[2].click()
        self.driver.find_element(By.ID, "demos-race").click()
        self.assertTrue(self.driver.execute_script("return document.getElementById('race').open"))

    def open_at(self, fragment):
        self.driver.get("about:blank")
        self.driver.get("file://" + os.path.abspath(PAGE) + fragment)
        wait_ready(self.driver)

    def test_options_of_a_link(self):
        row = {"J": "0", "T": "1", "N": "2", "S": "3"}
        start_up = {"zoom": 1, "look": 0, "digits": False, "lang": "cs", "demo": -1}
        cases = [
            ("", "", {}, 0),
            ("#", "", {}, 0),
            ("#presses=JTTN", "JTTN", {}, 0),
            ("#presses=jts&zoom=2", "JTS", {"zoom": 2}, 0),
            ("#palette=colour-blind&digits=1", "", {"look": 1, "digits": True}, 0),
            ("#palette=contrast&lang=en", "", {"look": 2, "lang": "en"}, 0),
            ("#demo=3", "", {"demo": 2}, 0),
            ("#bogus=1&zoom=9&presses=JX&lang=de&digits=2", "", {}, 5),
            ("#zoom=%32", "", {"zoom": 2}, 0),
            ("#zoom=%E0%A4%A", "", {}, 1),
            # Each part decoded alone: the one that does not decode is left out.
            ("#presses=JT&zoom=2&x=%", "JT", {"zoom": 2}, ["„x=%“ se nepoužije"]),
            ("#lang=%FF&presses=JT", "JT", {}, ["„lang=%FF“ se nepoužije"]),
            ("#presses=J%26zoom%3D3", "", {}, ["presses=„J&zoom=3“ se nepoužije"]),
            ("#zoom=2%00junk", "", {}, ["zoom=„2?junk“ se nepoužije"]),
            ("#zoom=02", "", {"zoom": 2}, 0),
            ("#digits=1&" + "x" * 1000 + "&zoom=3", "", {"digits": True, "zoom": 3},
             ["neznámá volba „" + "x" * 40 + "…“."]),
            ("#digits=1&" + "x" * 5000, "", {}, ["je delší než 4096 bajtů"]),
            ("#zoom=2&zoom=3", "", {"zoom": 3}, ["zoom=„2“ se nepoužije: platí pozdější zoom=„3“."]),
            ("#exercise=1&demo=3", "", {"demo": 2}, ["exercise=„1“ se nepoužije"]),
        ]
        for fragment, presses, view, notes in cases:
            with self.subTest(fragment=fragment):
                self.open_at(fragment)
                expected = dict(start_up, **view)
                shown = self.driver.execute_script(
                    "var p = Module.page; return {zoom: p.zoom, look: p.look || 0, digits: !!p.digits,"
                    " lang: document.documentElement.lang,"
                    " demo: document.getElementById('demos').open ? +document.getElementById('demos-choice').value : -1}")
                self.assertEqual(shown, expected)
                levels, _ = native([row[k] for k in presses])
                self.assertEqual(self.page_levels(), levels)
                said = [e for e in self.driver.get_log("browser") if e["source"] == "console-api"]
                self.assertEqual(len(said), notes if isinstance(notes, int) else len(notes), said)
                for note, line in zip([] if isinstance(notes, int) else notes, said):
                    self.assertIn(note, line["message"])
                if not presses and not view:
                    self.assert_same_drawing([])
        # The link to a state and view opens it again.
        self.open_at("")
        for name in ["Button1", "Button3", "Button3", "Button4"]:
            self.driver.find_element(By.ID, name).click()
        self.driver.execute_script("document.querySelector('[data-zoom=\"2\"]').click();"
                                   "document.querySelector('[data-digits]').click();"
                                   "document.querySelector('[data-open=link]').click()")
        link = self.driver.find_element(By.ID, "link-text").get_attribute("value")
        self.assertTrue(link.endswith("#presses=JS&zoom=2&digits=1"), link)
        self.assertTrue(self.driver.execute_script(
            "var f = document.getElementById('link-text'); return f.selectionStart === 0 && f.selectionEnd === f.value.length"))
        levels = self.page_levels()
        self.driver.get("about:blank")
        self.driver.get(link)
        wait_ready(self.driver)
        self.assertEqual(self.page_levels(), levels)
        self.assertEqual(self.driver.execute_script("return [Module.page.zoom, !!Module.page.digits]"), [2, True])

    def test_fragment_changed_after_load(self):
        # A link pasted into the same tab opens as if opened anew.
        row = {"J": "0", "T": "1", "N": "2", "S": "3"}
        self.open_at("#presses=JT")
        self.driver.execute_script("window.before = true; location.hash = '#presses=JTN&zoom=2'")
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            "return !window.before && document.documentElement.hasAttribute('data-ready')"))
        levels, _ = native([row[k] for k in "JTN"])
        self.assertEqual(self.page_levels(), levels)
        self.assertEqual(self.driver.execute_script("return Module.page.zoom"), 2)

    def test_link_follows_while_open(self):
        self.driver.execute_script("document.querySelector('[data-open=link]').click()")
        field = self.driver.find_element(By.ID, "link-text")
        self.assertFalse("#" in field.get_attribute("value"), field.get_attribute("value"))
        for name in ["Button1", "Button3", "Button3"]:
            self.driver.find_element(By.ID, name).click()
        self.driver.execute_script("document.querySelector('[data-zoom=\"2\"]').click()")
        link = field.get_attribute("value")
        self.assertTrue(link.endswith("#presses=J&zoom=2"), link)
        self.driver.execute_script("document.querySelector('[data-open=exercise]').click()")
        link = field.get_attribute("value")
        self.assertRegex(link, r"#zoom=2&exercise=\d+$")
        # A dialog's close event comes as a task of its own, after the click.
        self.driver.execute_script("document.getElementById('exercise-end').click()")
        WebDriverWait(self.driver, 10).until(lambda d: not d.find_element(By.ID, "exercise").get_attribute("open"))
        WebDriverWait(self.driver, 10).until(lambda d: "exercise" not in field.get_attribute("value"))

    def test_worksheet_check_link_is_whole(self):
        long_address = "?" + "a" * 3000
        self.driver.get("about:blank")
        self.driver.get("file://" + os.path.abspath(PAGE) + long_address)
        wait_ready(self.driver)
        self.driver.execute_script("window.print = function () {};"
                                   "document.querySelector('[data-worksheet]').click()")
        key = self.driver.find_elements(By.CSS_SELECTOR, "#worksheet-print > svg")[1].get_attribute("textContent")
        self.assertRegex(key, re.escape(long_address) + r"#worksheet=\d+")
        self.driver.execute_script("window.dispatchEvent(new Event('afterprint'))")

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

    def told_outside_the_exercise(self):
        """Every text and accessible name of the page but the exercise's panel
        and the record's panels, which show what was before the task."""
        return self.told("#exercise, #timing, #trace, #transition, script, style")

    def test_no_code_name_reaches_a_reader(self):
        # The reset switch at a high clock leaves gates unsettled: the trace,
        # the timing diagram, the table of the flip-flop, the gates' names and
        # descriptions all name signals and gates, by a student's names.
        for name in ["Button3", "Button2"]:
            self.driver.find_element(By.ID, name).click()
        self.driver.execute_script("['trace', 'timing', 'transition'].forEach(function (p) {"
                                   " document.querySelector('[data-open=' + p + ']').click(); })")
        self.driver.find_element(By.ID, "trace-forward").click()
        told = self.told() + [n["description"] for n in self.accessibility_tree()]
        self.assertIn("Obvod není ustálený", " ".join(told))
        for text in told:
            self.assertNotRegex(text, CODE_NAME)

    def test_exercise_conceals_until_the_answer(self):
        answers = "110100"
        expected = native_exercise(42, answers)
        gates = {"MasterInTop": "Image35", "MasterInBottom": "Image34", "MasterTop": "Image2",
                 "MasterBottom": "Image3", "SlaveInTop": "Image100", "SlaveInBottom": "Image99",
                 "Q": "Image68", "QBar": "Image69", "TBar": "Image17"}
        self.open_at("#exercise=42")
        self.driver.execute_script("document.querySelector('[data-open=timing]').click()")
        for (question, hidden, verdict, tally, levels), answer in zip(expected, answers):
            self.assertEqual(self.text_of("exercise-question"), question)
            self.assertEqual(self.text_of("exercise-verdict"), "")
            columns = self.text_of("timing-count")
            told = self.told_outside_the_exercise()
            # Nothing anywhere says Q or Q̄, nor a hidden gate's output.
            self.assertTrue({"Q", "QBar"} <= set(hidden))
            for text in told:
                self.assertNotRegex(text, r"(Q|Q negované|Q\u0304) = [01]")
            self.assertEqual(self.text_of_hidden("readout-q"), "Q = ?")
            state = self.driver.execute_script("return Module.page.state")
            for name in SIGNALS:
                self.assertEqual(state["levels"][SIGNALS.index(name)] is None, name in hidden, name)
            for name, gate in gates.items():
                label = self.driver.find_element(By.ID, gate).get_attribute("aria-label")
                self.assertEqual(label.endswith("výstup ?"), name in hidden, label)
            self.assertNotRegex(self.text_of_hidden("announce"), r"[01]")
            self.assertTrue(self.driver.find_element(By.ID, "Button3").get_attribute("disabled"))
            # The answer, by its key: then the levels, the verdict and the tally.
            self.driver.find_element(By.ID, "exercise-zero").send_keys(answer)
            self.assertEqual(self.text_of("exercise-verdict"), verdict)
            self.assertEqual(self.text_of("exercise-tally"), tally)
            self.assertEqual(self.page_levels(), levels)
            spoken = verdict.replace("T↓", "T dolů").replace("T↑", "T nahoru").replace("Q\u0304", "Q negované")
            self.assertEqual(self.text_of_hidden("exercise-said"), spoken)
            self.assertNotEqual(self.text_of("timing-count"), columns, "the record takes the presses now")
            self.assertIsNone(self.driver.find_element(By.ID, "Button3").get_attribute("disabled"))
            self.driver.find_element(By.ID, "exercise-next").click()
        # Each question states the levels before the presses.
        self.assertTrue(all(q.startswith("Před stisk") for q, _, _, _, _ in expected))
        # Konec procvičování: the normal view again, the drawing as the model has it.
        self.driver.find_element(By.ID, "exercise-end").click()
        self.assertFalse(self.driver.execute_script("return document.getElementById('exercise').open"))
        self.assertIn(self.text_of_hidden("readout-q"), ("Q = 0", "Q = 1"))

    def test_worksheet_prints_on_two_a4_pages_and_its_link_makes_its_run(self):
        self.driver.execute_script("window.print = function () { window.printed = true; };"
                                   "document.querySelector('[data-worksheet]').click()")
        self.assertTrue(self.driver.execute_script("return window.printed"))
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        with tempfile.NamedTemporaryFile(suffix=".pdf") as out:
            out.write(base64.b64decode(pdf["data"]))
            out.flush()
            info = subprocess.run(["pdfinfo", out.name], check=True, capture_output=True, text=True).stdout
        self.assertRegex(info, r"Pages:\s+2\n")
        self.assertRegex(info, r"Page size:\s+59[45][.\d]* x 84[12][.\d]* pts \(A4\)")
        # Printed, the page is itself again; the key, and only the key, says
        # how to check the sheet, since its link shows the answers.
        self.driver.execute_script("window.dispatchEvent(new Event('afterprint'))")
        self.assertTrue(self.driver.find_element(By.ID, "drawing").is_displayed())
        task, key = [page.get_attribute("textContent") for page in
                     self.driver.find_elements(By.CSS_SELECTOR, "#worksheet-print > svg")]
        self.assertNotIn("#worksheet=", task)
        self.assertIn("Strana 1 ze 2", task)
        self.assertIn("Strana 2 ze 2", key)
        sheet = task + key
        seed = re.search(r"#worksheet=(\d+)", key).group(1)
        self.assertIn("Řada %s" % seed, sheet)
        # The presses as the sheet lists them: "1 J=K, 2 T↑, …".
        line = re.search(r"1 (?:J=K|T↑)(?:, \d+ (?:J=K|T↑|T↓))+", sheet).group(0)
        presses = ["J" if caption == "J=K" else "T" for caption in re.findall(r"\d+ (J=K|T↑|T↓)", line)]
        self.open_at("#worksheet=" + seed)
        self.assertEqual(self.page_levels(), native([{"J": "0", "T": "1"}[k] for k in presses])[0])
        self.assertEqual(self.text_of("timing-count"), "Sloupců: %d" % (len(presses) + 1))

    def trace_table(self):
        return self.driver.execute_script(
            "return Array.prototype.map.call(document.querySelectorAll('#trace-table tbody tr'), function (r) {"
            "  return Array.prototype.map.call(r.cells, function (c) {"
            "    return [c.textContent, c.style.color, c.title, c.querySelectorAll('.bar').length]; }); })")

    def test_trace_keeps_its_rows_yet_reads_as_if_filled_afresh(self):
        ids = {"0": "Button1", "1": "Button3", "2": "Button2", "3": "Button4"}
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=trace]").click()
        presses = []
        # A toggle (16 rows), a pulse (13), a quiet J=K (fewer), and back.
        for press in ["1", "3", "0", "1", "1", "2"]:
            self.driver.find_element(By.ID, ids[press]).click()
            presses.append(press)
            kept = self.trace_table()
            self.driver.refresh()
            wait_ready(self.driver)
            self.driver.execute_script("var ids = arguments[1]; arguments[0].forEach(function (p) {"
                                       " document.getElementById(ids[p]).click(); });", presses, ids)
            self.click_at(600, 400, "right")
            self.driver.find_element(By.CSS_SELECTOR, "[data-open=trace]").click()
            self.assertEqual(kept, self.trace_table(), presses)
        # A click on a row chooses its step.
        self.driver.find_elements(By.CSS_SELECTOR, "#trace-table tbody tr")[3].click()
        self.assertTrue(self.text_of("trace-position").startswith("Krok 3 z "))

    def accessibility_tree(self):
        """The page as the browser gives it to a screen reader."""
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        value = lambda node, key: node.get(key, {}).get("value", "")
        return [dict(role=value(n, "role"), name=value(n, "name"), description=value(n, "description"),
                     properties={p["name"]: p["value"].get("value") for p in n.get("properties", [])})
                for n in nodes if not n.get("ignored")]

    def test_screen_reader_tree(self):
        def named(prefix):
            return [n for n in self.accessibility_tree() if n["role"] == "button" and n["name"].startswith(prefix)]
        # The inputs name their levels; the gates state theirs, as the native
        # core names them; a press is said in a polite live region.
        self.assertEqual([n["name"] for n in named("J=K")], ["J=K, úroveň 1"])
        self.assertEqual([n["name"] for n in named("T,")], ["T, úroveň 0"])
        presses = []
        for name in ["Button3", "Button3", "Button1", "Button3", "Button2", "Button4"]:
            self.driver.find_element(By.ID, name).click()
            presses.append(PRESS_OF[name])
            levels, _ = native(presses)
            self.assertEqual([n["name"] for n in named("T,")], ["T, úroveň %d" % levels["T"]])
            self.assertEqual([n["name"] for n in named("J=K")], ["J=K, úroveň %d" % levels["JK"]])
            gates = named("NAND, ")
            self.assertEqual(sorted(n["name"] for n in gates), native_gates(presses), presses)
            self.assertTrue(all(n["description"].startswith("Vstupy: ") for n in gates))
        status = [n for n in self.accessibility_tree() if n["role"] == "status"]
        self.assertEqual(len(status), 1)
        self.assertEqual(status[0]["properties"].get("live"), "polite")
        self.assertEqual(self.text_of_hidden("announce").strip(), "nastavení, Q = 1")
        # The same result again is still a change to say.
        before = self.text_of_hidden("announce")
        self.driver.find_element(By.ID, "Button4").click()
        self.assertNotEqual(self.text_of_hidden("announce"), before)
        self.assertEqual(self.text_of_hidden("announce").strip(), "nastavení, Q = 1")
        gate = next(n for n in named("NAND, výstup Q negované"))
        self.assertIn("Q = %d" % native(presses + ["3"])[0]["Q"], gate["description"])

    def test_keys_press_their_buttons(self):
        self.driver.execute_script("window.presses = [];"
                                   "['Button1', 'Button3', 'Button2', 'Button4'].forEach(function (id, press) {"
                                   "  document.getElementById(id).addEventListener('click', function () {"
                                   "    window.presses.push(String(press)); }); });")
        # Whichever button has focus, a key presses its own button.
        for focused, key in zip(["Button1", "Button3", "Button2", "Button4", "Button3"], "jtnsT"):
            self.driver.find_element(By.ID, focused).send_keys(key)
        presses = self.driver.execute_script("return window.presses")
        self.assertEqual(presses, ["0", "1", "2", "3", "1"])
        levels, _ = native(presses)
        self.assertEqual(self.page_levels(), levels)
        # Space still presses the focused button.
        self.driver.find_element(By.ID, "Button1").send_keys(Keys.SPACE)
        self.assertEqual(self.driver.execute_script("return window.presses").pop(), "0")
        self.assertIn("Klávesa J.", self.text_of_hidden("Button1-help"))
        # Outside the circuit the letters are the reader's; a click on the
        # drawing brings them back.
        before = len(self.driver.execute_script("return window.presses"))
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=about]").click()
        self.driver.switch_to.active_element.send_keys("t")
        self.driver.execute_script("document.activeElement.blur()")
        ActionChains(self.driver).send_keys("t").perform()
        self.assertEqual(len(self.driver.execute_script("return window.presses")), before)
        self.click_at(600, 440)
        ActionChains(self.driver).send_keys("t").perform()
        self.assertEqual(self.driver.execute_script("return window.presses")[before:], ["1"])
        # Turned off in the menu, the letters press nothing; Space still does.
        self.click_at(600, 400, "right")
        keys = self.driver.find_element(By.CSS_SELECTOR, "[data-keys]")
        self.assertEqual(keys.get_attribute("aria-checked"), "true")
        keys.click()
        self.driver.find_element(By.ID, "Button3").send_keys("t")
        self.assertEqual(self.driver.execute_script("return window.presses")[before:], ["1"])
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SPACE)
        self.assertEqual(self.driver.execute_script("return window.presses")[before:], ["1", "1"])
        self.click_at(600, 400, "right")
        self.assertEqual(keys.get_attribute("aria-checked"), "false")

    def test_arrow_keys_reach_every_gate(self):
        arrows = self.driver.execute_script("return Module.page.layout.arrows")
        keys = [Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_DOWN]
        # The shortest way from J=K's button to each button and gate.
        ways, frontier = {"Button1": []}, ["Button1"]
        while frontier:
            stop = frontier.pop(0)
            for arrow, to in enumerate(arrows[stop]):
                if to not in ways:
                    ways[to] = ways[stop] + [arrow]
                    frontier.append(to)
        gates = self.driver.execute_script("return Module.page.layout.gates.map(function (g) { return g.id; })")
        self.assertEqual(sorted(ways), sorted(list(BUTTONS) + gates))
        active = "return document.activeElement.id"
        for stop, way in ways.items():
            self.driver.execute_script("document.getElementById('Button1').focus()")
            for arrow in way:
                ActionChains(self.driver).send_keys(keys[arrow]).perform()
            self.assertEqual(self.driver.execute_script(active), stop, way)
        self.assertEqual(self.driver.execute_script("return scrollX + scrollY"), 0, "the arrows scroll nothing")
        # A gate's focus mark is 2 px of black around it; Enter opens the
        # explorer, whose closing gives the gate its focus back.
        self.driver.execute_script("document.getElementById('Button1').focus()")
        ActionChains(self.driver).send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.driver.execute_script(active), "Image35")
        mark = self.driver.execute_script(
            "var s = getComputedStyle(document.activeElement); return [s.outlineStyle, s.outlineWidth, s.outlineColor]")
        self.assertEqual(mark, ["solid", "2px", "rgb(0, 0, 0)"])
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertTrue(self.driver.find_element(By.ID, "nand").is_displayed())
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertEqual(self.driver.execute_script(active), "Image35")
        ActionChains(self.driver).send_keys(Keys.SPACE).perform()
        self.assertTrue(self.driver.find_element(By.ID, "nand").is_displayed())
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        # Tab keeps to the four buttons.
        tabbable = self.driver.execute_script(
            "return Array.prototype.filter.call(document.querySelectorAll('#diagram *'),"
            " function (e) { return e.tabIndex >= 0; }).map(function (e) { return e.id; })")
        self.assertEqual(tabbable, ["Button1", "Button3", "Button2", "Button4"])

    def test_looks_for_the_colour_blind_and_for_high_contrast(self):
        presses = ["1", "0"]
        for press in presses:
            self.driver.find_element(By.ID, {"0": "Button1", "1": "Button3"}[press]).click()
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        classic = {(255, 0, 0), (0, 128, 0)}
        # The core's pairs: orange and blue, dark red and dark green.
        for look, pair in (("2", {(176, 0, 0), (0, 96, 0)}), ("1", {(230, 159, 0), (0, 114, 178)})):
            self.click_at(600, 400, "right")
            self.driver.find_element(By.CSS_SELECTOR, "[data-look='%s']" % look).click()
            shown = set(self.drawing().getdata())
            self.assertTrue(pair <= shown, "the wires in the look's colours")
            self.assertFalse(classic & shown, "no classic red or green left")
            strokes = set(self.driver.execute_script(
                "return Array.prototype.map.call(document.querySelectorAll('#timing-svg [stroke]'),"
                " function (e) { return e.getAttribute('stroke'); })"))
            self.assertTrue({"#%02x%02x%02x" % c for c in pair} <= strokes, strokes)
            self.click_at(600, 400, "right")
            checked = [e.get_attribute("data-look") for e in
                       self.driver.find_elements(By.CSS_SELECTOR, "[data-look][aria-checked=true]")]
            self.assertEqual(checked, [look], "one look at a time")
            self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertIn("oranžově", self.text_of("timing-legend"))
        # Unchecked, the drawing is the core's classic one again.
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-look='1']").click()
        self.assert_same_drawing(presses)
        self.assertIn("červeně", self.text_of("timing-legend"))

    def test_zoom_by_keys_and_menu(self):
        self.driver.find_element(By.ID, "Button3").click()
        self.driver.find_element(By.ID, "Button1").send_keys(Keys.CONTROL, "=")
        canvas = self.driver.find_element(By.ID, "drawing")

        def shown_width():
            return self.driver.execute_script(
                "return document.getElementById('drawing').getBoundingClientRect().width")
        self.assertEqual(canvas.get_attribute("width"), str(WIDTH * 2))
        self.assertEqual(shown_width(), WIDTH * 2)
        # Each pixel of the drawing a 2 × 2 block of the core's own frame, as
        # far as the browser's window shows it.
        _, expected = native(["1"], 2)
        shot = self.drawing(scale=2)
        seen_width, seen_height = self.driver.execute_script(
            "return [document.documentElement.clientWidth, document.documentElement.clientHeight]")
        for y in range(0, min(HEIGHT * 2, seen_height), 7):
            for x in range(0, min(WIDTH * 2, seen_width), 5):
                if not page_only(x // 2, y // 2):
                    self.assertEqual(shot.getpixel((x, y)), expected.getpixel((x, y)), (x, y))
        # A click on a gate at the zoom opens the explorer: at the viewport's
        # pixels, where the drawing lies from the top left.
        for event in ("mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": event, "x": 300 * 2, "y": 130 * 2, "button": "left", "clickCount": 1})
        self.assertTrue(self.driver.find_element(By.ID, "nand").is_displayed())
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.driver.find_element(By.ID, "Button1").send_keys(Keys.CONTROL, "0")
        self.assertEqual(shown_width(), WIDTH)
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-zoom='3']").click()
        self.assertEqual(shown_width(), WIDTH * 3)

    def test_timing_diagram_opens_at_its_newest_column_and_follows(self):
        self.driver.execute_script("for (var i = 0; i < 150; ++i) document.getElementById('Button3').click();")
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SHIFT, Keys.F10)
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        at_end = ("var s = document.getElementById('timing-scroll');"
                  "return [s.scrollWidth > s.clientWidth, s.scrollLeft + s.clientWidth >= s.scrollWidth - 1];")
        self.assertEqual(self.driver.execute_script(at_end), [True, True])
        self.driver.find_element(By.ID, "Button1").click()
        WebDriverWait(self.driver, 2).until(lambda d: d.execute_script(at_end) == [True, True],
                                            "a press while at the end follows")
        # Scrolled back, it stays where the reader is.
        self.driver.execute_script("document.getElementById('timing-scroll').scrollLeft = 0;")
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(self.driver.execute_script("return document.getElementById('timing-scroll').scrollLeft"), 0)

    def test_timing_diagram_follows_a_long_lesson_as_if_drawn_afresh(self):
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SHIFT, Keys.F10)
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        # Past the history's thousand columns, so that the oldest go, and on
        # past twice as many, where the chart is drawn whole again.
        self.driver.execute_script("""
            var T = document.getElementById('Button3'), J = document.getElementById('Button1');
            for (var i = 0; i < 2010; ++i)
                (i % 7 ? T : J).click();""")
        shown = ("var chart = document.getElementById('timing-svg'),"
                 " left = document.getElementById('timing-extent').getBoundingClientRect().left;"
                 "return [chart.getAttribute('width'), chart.querySelector('desc').textContent,"
                 " Array.prototype.map.call(document.querySelectorAll('#timing-columns > g'), function (g) {"
                 "  return [g.querySelector('title').textContent,"
                 "          Math.round(g.querySelector('rect').getBoundingClientRect().left - left),"
                 "          Array.prototype.map.call(g.querySelectorAll('line'), function (l) {"
                 "            return l.getAttribute('class') + (l.getAttribute('y1') - l.getAttribute('y2')); }).join()];"
                 " })];")
        followed = self.driver.execute_script(shown)
        self.assertEqual(len(followed[2]), 1000)
        self.assertEqual(self.text_of("timing-count"), "Sloupců: 1000 (starší se zahazují)")
        # Opened again, it is drawn whole.
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SHIFT, Keys.F10)
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        self.assertEqual(followed, self.driver.execute_script(shown))
        # Begun again, it shows one column and then follows again.
        self.driver.find_element(By.ID, "timing-clear").click()
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#timing-columns > g")), 2)

    def test_transition_table_follows_the_presses(self):
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=transition]").click()
        table = self.driver.find_element(By.ID, "transition")
        self.assertTrue(table.is_displayed())

        def current():
            rows = table.find_elements(By.CSS_SELECTOR, "tbody tr")
            return [i for i, r in enumerate(rows) if r.get_attribute("class") == "current"]
        # J=K 1, Q 0: the row that flips Q to 1; after a full cycle, the one back.
        self.assertEqual(current(), [2])
        for name in ["Button3", "Button3"]:
            self.driver.find_element(By.ID, name).click()
        self.assertEqual(current(), [3])
        self.assertTrue(self.text_of("transition-master").startswith("Master: horní výstup 1, dolní výstup 0."))
        self.driver.find_element(By.ID, "Button1").click()  # J=K 0: the row that holds
        self.assertEqual(current(), [1])
        self.assertIn("Qn = 1, potom Q = 1", self.text_of("transition-next"))

    def downloaded(self, kind):
        self.click_at(600, 400, "right")
        return saved(self.driver, lambda: self.driver.find_element(By.CSS_SELECTOR, "[data-save=%s]" % kind).click())

    def test_downloads(self):
        for name in ["Button3", "Button3", "Button1"]:
            self.driver.find_element(By.ID, name).click()
        name, csv = self.downloaded("csv")
        self.assertEqual(name, "prubeh.csv")
        self.assertEqual(csv.lstrip("\ufeff").split("\r\n"),
                         ["index,cause,J=K,T,horní výstup masteru,dolní výstup masteru,Q,Q̄", "0,začátek,1,0,0,1,0,1",
                          "1,T↑,1,1,1,0,0,1", "2,T↓,1,0,1,0,1,0", "3,J=K,0,0,1,0,1,0", ""])
        name, svg = self.downloaded("svg")
        self.assertEqual(name, "prubeh.svg")
        self.assertTrue(svg.startswith("<svg xmlns="))
        self.assertEqual(svg.count('class="high"') + svg.count('class="low"'), 4 * 6)
        name, png = self.downloaded("png")
        self.assertEqual(name, "prubeh.png")
        name, png = self.downloaded("circuit")
        self.assertEqual(name, "obvod.png")
        self.assertTrue(png.startswith("\ufffdPNG"))
        # The circuit as SVG: the drawing's shapes, its labels as text with the
        # readouts' levels now (Q 1 after a full cycle), and the two buttons'
        # captions (J=K 0, T 0).
        name, circuit = self.downloaded("circuit-svg")
        self.assertEqual(name, "obvod.svg")
        root = ElementTree.fromstring(circuit)
        ns = "{http://www.w3.org/2000/svg}"
        self.assertEqual((root.get("width"), root.get("height")), ("659", "449"))
        self.assertEqual([t.text for t in root.iter(ns + "text")],
                         ["J=K", "T", "Q", "Q", "1", "0", "log0", "log0", "nulování", "nastavení", "0", "0"])
        fills = [r.get("fill") for r in root.iter(ns + "rect")]
        self.assertEqual(fills[0], "#d4d0c8")
        self.assertIn("#ff0000", fills)
        self.assertIn("#008000", fills)
        self.assertGreater(len(list(root.iter(ns + "path"))), 9)  # the gates' pixels
        # The labels' font travels with them.
        self.assertIn('font-family: "JK Label"', root.find(ns + "style").text)
        self.assertIn("data:font/woff2;base64,", root.find(ns + "style").text)

    def test_gate_click_opens_the_explorer(self):
        nand = self.driver.find_element(By.ID, "nand")
        self.click_at(320, 265)  # the bubble over the right edge of a gate
        self.assertFalse(nand.is_displayed())
        self.click_at(300, 130)  # inside Image2
        self.assertTrue(nand.is_displayed())
        self.assertEqual(self.text_of("nand-title"), "Hradlo NAND")
        rows = nand.find_elements(By.CSS_SELECTOR, "tbody tr")
        self.assertEqual([r.text.split() for r in rows],
                         [["0", "0", "1"], ["0", "1", "1"], ["1", "0", "1"], ["1", "1", "0"]])
        self.driver.find_element(By.ID, "inputA").click()
        self.driver.find_element(By.ID, "inputB").click()
        current = nand.find_element(By.CSS_SELECTOR, "tr.current")
        self.assertEqual(current.text.split(), ["1", "1", "0"])
        self.driver.find_element(By.ID, "nand-three").click()
        self.assertEqual(len(nand.find_elements(By.CSS_SELECTOR, "tbody tr")), 8)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(nand.is_displayed())
        self.assertEqual(len(self.driver.window_handles), 1)

    def test_storm(self):
        # A seeded storm of clicks and keys; afterwards the page shows what
        # the core shows after the same presses, and has thrown nothing.
        self.driver.execute_script("""
            window.presses = [];
            ['Button1', 'Button3', 'Button2', 'Button4'].forEach(function (id, press) {
                document.getElementById(id).addEventListener('click', function () { window.presses.push(String(press)); });
            });""")
        rng = random.Random(20261216)
        body = self.driver.find_element(By.TAG_NAME, "body")
        for _ in range(150):
            kind = rng.random()
            if kind < 0.45:
                left, top = BUTTONS[rng.choice(list(BUTTONS))]
                self.click_at(left + rng.randrange(17), top + rng.randrange(17))
            elif kind < 0.7:
                self.click_at(rng.randrange(WIDTH), rng.randrange(HEIGHT))
            elif kind < 0.8:
                self.click_at(rng.randrange(WIDTH), rng.randrange(HEIGHT), "right")
            else:
                self.driver.switch_to.active_element.send_keys(rng.choice([Keys.TAB, Keys.SPACE, Keys.ENTER]))
            if rng.random() < 0.3:
                self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.driver.execute_script("var d = document.getElementById('nand'); if (d.open) d.close();"
                                   "document.getElementById('menu').hidden = true;")
        presses = self.driver.execute_script("return window.presses")
        self.assertGreater(len(presses), 30)
        self.driver.execute_script("window.scrollTo(0, 0)")
        WebDriverWait(self.driver, 5, poll_frequency=0.1).until(
            lambda d: not d.execute_script("return Module.page.state.closed.some(Boolean)"))
        levels, _ = native(presses)
        self.assertEqual(self.page_levels(), levels)
        self.assert_same_drawing(presses)


class WebPageInACoursePage(unittest.TestCase):
    """The page as a course page shows a file: in a frame below the fold."""

    def host(self, width, height):
        folder = tempfile.mkdtemp(prefix="jk-host-")
        path = os.path.join(folder, "course.html")
        with open(path, "w", encoding="utf-8") as host:
            host.write('<!DOCTYPE html><html><body><input id="search" autofocus>'
                       '<div style="height: 1500px">Kapitola 7</div>'
                       '<iframe id="frame" src="file://%s" width="%d" height="%d"></iframe></body></html>'
                       % (os.path.abspath(PAGE), width, height))
        return path

    def test_leaves_the_host_as_it_was_and_fits_the_frame(self):
        for width, height in [(700, 520), (400, 600)]:
            with self.subTest(frame="%dx%d" % (width, height)):
                driver = browser(before_page=None, flags=["--allow-file-access-from-files"])
                try:
                    driver.get("file://" + self.host(width, height))
                    frame = driver.find_element(By.ID, "frame")
                    driver.switch_to.frame(frame)
                    wait_ready(driver)
                    driver.switch_to.default_content()
                    self.assertEqual(driver.execute_script("return window.scrollY"), 0, "the host scrolled")
                    self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "search",
                                     "the frame took the host's focus")

                    driver.execute_script("arguments[0].scrollIntoView()", frame)
                    driver.switch_to.frame(frame)
                    canvas = driver.find_element(By.ID, "drawing")
                    # At the frame's right edge, so the menu must move left to fit.
                    right = min(width, WIDTH) - 20
                    ActionChains(driver).move_to_element_with_offset(
                        canvas, right - WIDTH // 2, 300 - HEIGHT // 2).context_click().perform()
                    menu = driver.find_element(By.ID, "menu")
                    self.assertTrue(menu.is_displayed())
                    box = driver.execute_script(
                        "var r = arguments[0].getBoundingClientRect(), e = document.documentElement;"
                        "return [r.left, r.top, r.right, r.bottom, e.clientWidth, e.clientHeight];", menu)
                    self.assertGreaterEqual(box[0], 0)
                    self.assertGreaterEqual(box[1], 0)
                    self.assertLessEqual(box[2], box[4])
                    self.assertLessEqual(box[3], box[5])
                    heights = {b.size["height"] for b in menu.find_elements(By.CSS_SELECTOR, ":scope > button")}
                    self.assertEqual(len(heights), 1, "an item wrapped: %s" % heights)
                    # A click into the frame, and the keys work.
                    driver.switch_to.active_element.send_keys(Keys.ESCAPE)
                    shown = driver.execute_script("return arguments[0].getBoundingClientRect().height", canvas)
                    ActionChains(driver).move_to_element_with_offset(canvas, 0, int(shown / 2) - 5).click().perform()
                    ActionChains(driver).send_keys("t").perform()
                    self.assertEqual(driver.find_element(By.ID, "Button3").text, "1")
                finally:
                    driver.quit()


class WebPageOnPhonesAndTablets(OneBrowser):
    """Phones both ways up and a tablet, as Chromium emulates them: taps,
    not clicks, on a screen narrower or lower than the drawing."""
    SCREENS = [(360, 800, 3), (800, 360, 3), (390, 844, 3), (844, 390, 3), (820, 1180, 2)]

    def use(self, width, height, ratio):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.driver.refresh()
        wait_ready(self.driver)
        # As a fresh visit finds it: a reload keeps the last row's scroll.
        self.driver.execute_script("window.scrollTo(0, 0)")

    def tap(self, x, y):
        for kind in ["touchStart", "touchEnd"]:
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": [{"x": x, "y": y}] if kind == "touchStart" else []})

    def on_screen(self, element):
        """The element's box where a finger finds it: the visual viewport may
        have moved inside the page."""
        return self.driver.execute_script(
            "var r = arguments[0].getBoundingClientRect(), v = visualViewport;"
            "return [r.left - v.offsetLeft, r.top - v.offsetTop, r.width, r.height, v.width, v.height];", element)

    def test_the_whole_circuit_in_view_and_under_a_finger(self):
        for width, height, ratio in self.SCREENS:
            with self.subTest(screen="%dx%d@%d" % (width, height, ratio)):
                self.use(width, height, ratio)
                self.assertTrue(self.driver.execute_script("return matchMedia('(pointer: coarse)').matches"))
                overflow = self.driver.execute_script(
                    "var e = document.documentElement; return e.scrollWidth - e.clientWidth")
                self.assertLessEqual(overflow, 0, "the page scrolls sideways")
                left, top, shown_width, shown_height, seen_width, seen_height = self.on_screen(
                    self.driver.find_element(By.ID, "drawing"))
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(left + shown_width, seen_width + 0.5, "Q is off the screen")
                self.assertLessEqual(top + shown_height, seen_height + 0.5, "the lower switch is off the screen")
                # Drawn at no less than the screen's own pixels.
                backing = self.driver.execute_script("return document.getElementById('drawing').width")
                self.assertGreaterEqual(backing, shown_width * ratio - 1)

                self.driver.execute_script("""
                    window.taps = {};
                    document.querySelectorAll('#diagram > button').forEach(function (b) {
                        window.taps[b.id] = 0;
                        b.addEventListener('click', function () { window.taps[b.id]++; });
                    });""")
                offsets = [(14, 0), (-14, 0), (0, 14), (0, -14)]
                for name in BUTTONS:
                    x, y, w, h, _, _ = self.on_screen(self.driver.find_element(By.ID, name))
                    for dx, dy in offsets:
                        self.tap(x + w / 2 + dx, y + h / 2 + dy)
                WebDriverWait(self.driver, 2).until(
                    lambda d: d.execute_script("return window.taps") == {name: len(offsets) for name in BUTTONS})

                # The menu from the button in view, inside the screen; each
                # panel within the width.
                button = self.driver.find_element(By.ID, "menu-button")
                self.assertEqual(button.get_attribute("aria-haspopup"), "menu")
                for panel in ["timing", "trace"]:
                    self.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'})", button)
                    x, y, w, h, _, _ = self.on_screen(button)
                    self.tap(x + w / 2, y + h / 2)
                    menu = self.driver.find_element(By.ID, "menu")
                    WebDriverWait(self.driver, 2).until(lambda d: not menu.get_property("hidden"))
                    self.assertEqual(button.get_attribute("aria-expanded"), "true")
                    mx, my, mw, mh, vw, vh = self.on_screen(menu)
                    self.assertTrue(mx >= 0 and my >= 0 and mx + mw <= vw + 0.5 and my + mh <= vh + 0.5,
                                    "the menu falls outside the screen")
                    item = self.driver.find_element(By.CSS_SELECTOR, "[data-open=%s]" % panel)
                    ix, iy, iw, ih, _, _ = self.on_screen(item)
                    self.tap(ix + iw / 2, iy + ih / 2)
                    WebDriverWait(self.driver, 2).until(lambda d: menu.get_property("hidden"))
                    px, _, pw, _, vw, _ = self.on_screen(self.driver.find_element(By.ID, panel))
                    self.assertTrue(px >= 0 and px + pw <= vw + 0.5, "%s sticks out of the screen" % panel)

    def test_menu_items_take_a_finger(self):
        self.use(390, 844, 3)
        self.driver.find_element(By.ID, "Button1").send_keys(Keys.SHIFT, Keys.F10)
        heights = self.driver.execute_script(
            "return Array.prototype.map.call(document.querySelectorAll('#menu button'),"
            " function (b) { return b.getBoundingClientRect().height; })")
        self.assertGreaterEqual(min(heights), 24)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)


class WebPageAtScale2(PageChecks):
    def test_crisp_at_device_pixel_ratio_2(self):
        driver = browser(scale=2)
        try:
            self.assertEqual(driver.execute_script("return window.devicePixelRatio"), 2)
            canvas = driver.find_element(By.ID, "drawing")
            self.assertEqual(driver.execute_script("return [arguments[0].width, arguments[0].height]", canvas),
                             [2 * WIDTH, 2 * HEIGHT])
            driver.find_element(By.ID, "Button3").click()
            self.assert_same_drawing(["1"], driver, 2)
        finally:
            driver.quit()


class WebPageInEachLanguage(PageChecks):
    # The browser's languages, then what the page shows: its language, its
    # title, the reset switch's label and name, a menu item, the trace's
    # verdict after a press (a sentence of the core's), a trace column, the
    # name the circuit's SVG is saved under.
    CASES = [
        ("sk-SK,sk", "sk", "Preklápací obvod J-K", "nulovanie", "Krokovanie…",
         "Obvod je ustálený: výstup každého hradla zodpovedá jeho vstupom.", "Výsledok", "obvod.svg"),
        ("en-GB,en", "en", "J-K flip-flop", "reset", "Step by step…",
         "The circuit is settled: every gate's output agrees with its inputs.", "Result", "circuit.svg"),
        ("de-DE,sk", "sk", "Preklápací obvod J-K", "nulovanie", "Krokovanie…",
         "Obvod je ustálený: výstup každého hradla zodpovedá jeho vstupom.", "Výsledok", "obvod.svg"),
        ("de-DE,fr", "cs", "J-K klopný obvod", "nulování", "Krokování…",
         "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.", "Výsledek", "obvod.svg"),
    ]

    def test_follows_the_browser_language(self):
        for languages, language, title, label, item, verdict, column, file in self.CASES:
            with self.subTest(languages=languages):
                driver = browser(languages=languages)
                try:
                    self.assertEqual(driver.execute_script("return navigator.languages.join(',')"), languages)
                    self.assertEqual(driver.execute_script("return document.documentElement.lang"), language)
                    self.assertEqual(driver.title, title)
                    self.assertEqual(driver.execute_script("return Module.page.labels[8].text"), label)
                    self.assertEqual(driver.find_element(By.ID, "Button2").get_attribute("aria-label"), label)
                    self.assertEqual(driver.execute_script(
                        "return document.querySelector('[data-open=trace]').textContent"), item)
                    driver.find_element(By.ID, "Button3").click()
                    driver.execute_script("document.querySelector('[data-open=trace]').click()")
                    self.assertEqual(driver.find_element(By.ID, "trace-verdict").text, verdict)
                    self.assertEqual(driver.find_element(By.CSS_SELECTOR, "#trace-table th:nth-child(5)").text,
                                     column)
                    name, svg = saved(driver, lambda: driver.execute_script(
                        "document.querySelector('[data-save=circuit-svg]').click()"))
                    self.assertEqual(name, file)
                    self.assertIn("<title>%s</title>" % title, svg)
                    self.assertIn(">%s</text>" % label, svg)
                finally:
                    driver.quit()

    def test_every_label_fits(self):
        for languages in ["cs", "sk", "en"]:
            with self.subTest(languages=languages):
                driver = browser(languages=languages)
                try:
                    shot = self.drawing(driver).load()
                    for label, (left, top, width, height) in enumerate(LABELS):
                        text = driver.execute_script("return Module.page.labels[arguments[0]].text", label)
                        box = driver.execute_script(
                            "var l = arguments[0], c = document.createElement('canvas').getContext('2d');"
                            "c.font = 'bold ' + Module.page.layout.labels[l].size + 'px \"JK Label\"';"
                            "var m = c.measureText(arguments[1]);"
                            "return Module.page.labels[l].box"
                            "  .concat([m.actualBoundingBoxLeft, m.actualBoundingBoxRight]);", label, text)
                        # In its place; wider only where its text needs it.
                        self.assertEqual(box[:2] + box[3:4], [left, top, height], text)
                        self.assertGreaterEqual(box[2], width, text)
                        self.assertLessEqual(box[5], box[2], text)
                        self.assertLessEqual(box[4], 0, text)
                        if box[2] > width:
                            # The text is drawn where the box grew.
                            grown = [(x, y) for x in range(left + width, left + box[2])
                                     for y in range(top, top + height) if shot[x, y] != (212, 208, 200)]
                            self.assertTrue(grown, text)
                    if languages == "sk":
                        self.assertGreater(driver.execute_script("return Module.page.labels[8].box[2]"), LABELS[8][2])
                finally:
                    driver.quit()


class WebPageWithoutWebAssembly(unittest.TestCase):
    def test_says_so_in_one_sentence(self):
        # As a browser without WebAssembly would be: the global is gone
        # before any script of the page runs.
        driver = browser(before_page="delete window.WebAssembly;")
        try:
            self.assertEqual(driver.execute_script("return typeof WebAssembly"), "undefined")
            note = driver.find_element(By.ID, "nowasm")
            WebDriverWait(driver, 10).until(lambda d: note.is_displayed())
            self.assertIn("WebAssembly", note.text)
            self.assertFalse(driver.find_element(By.ID, "diagram").is_displayed())
        finally:
            driver.quit()


class PackedBlocks(unittest.TestCase):
    """A block as minify.py packs it, seven bits a character with NUL, CR and
    < in two-byte characters, comes back whole through the page's unpacking."""

    @classmethod
    def setUpClass(cls):
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
        import minify
        cls.minify = minify
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def unpacked(self, blocks):
        """Each of `blocks`, gzipped and packed, as the page unpacks it."""
        packed = [gzip.compress(data, mtime=0) for data in blocks]
        return [bytes(b) for b in self.driver.execute_async_script("""
            var texts = arguments[0], lengths = arguments[1], done = arguments[arguments.length - 1];
            Promise.all(texts.map(function (text, i) {
                var block = document.createElement('script');
                block.type = 'text/plain';
                block.id = 'test-packed-' + i;
                block.dataset.length = lengths[i];
                block.textContent = text;
                document.body.appendChild(block);
                return jkUnpack(block.id);
            })).then(function (all) {
                done(all.map(function (b) { return Array.from(new Uint8Array(b)); }));
            });""", [self.minify.seven_bit(p) for p in packed], [len(p) for p in packed])]

    def ends_escaped_alone(self, data):
        """Whether packing `data`'s gzip ends in an escaped value with nothing after it."""
        groups, i = self.minify.groups_of(gzip.compress(data, mtime=0)), 0
        while i < len(groups):
            if groups[i] in self.minify.ESCAPED and i + 1 == len(groups):
                return True
            i += 2 if groups[i] in self.minify.ESCAPED else 1
        return False

    def test_every_byte_comes_back(self):
        # Every value, the three escaped ones among them, and short blocks of
        # noise, some ending in an escaped value with no bits after it.
        random.seed(7)
        blocks = [bytes(range(256)) * 4] + [bytes(random.randrange(256) for _ in range(random.randrange(1, 64)))
                                            for _ in range(300)]
        self.assertTrue(any(self.ends_escaped_alone(b) for b in blocks))
        for data, back in zip(blocks, self.unpacked(blocks)):
            self.assertEqual(back, data)

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:])
