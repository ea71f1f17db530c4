#!/usr/bin/python3
"""The page where it is opened: in a course page's frame below the fold,
on phones and a tablet as Chromium emulates them, at a device pixel
ratio of 2, in the browser's language, and without WebAssembly.

    tst_web_hosts.py PAGE.html SCENEDUMP
"""
import os
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from webpage import (PAGE, WIDTH, HEIGHT, LABELS, BUTTONS, browser, wait_ready, saved, PageChecks,
                     OneBrowser, main)


class WebPageInACoursePage(unittest.TestCase):
    """The page as a course page shows a file: in a frame below the fold."""

    def host(self, width, height, fragments=("",)):
        folder = tempfile.mkdtemp(prefix="jk-host-")
        path = os.path.join(folder, "course.html")
        with open(path, "w", encoding="utf-8") as host:
            host.write('<!DOCTYPE html><html><body><input id="search" autofocus>'
                       '<div style="height: 1500px">Kapitola 7</div>%s</body></html>' % "".join(
                           '<iframe id="frame%s" src="file://%s%s" width="%d" height="%d"></iframe>'
                           % (i or "", os.path.abspath(PAGE), f, width, height) for i, f in enumerate(fragments)))
        return path

    def test_lessons_linked_from_frames_leave_the_host_alone(self):
        fragments = ("#demo=3", "#exercise=42", "#worksheet=7")
        for width, height in [(700, 520), (400, 600)]:
            with self.subTest(frame="%dx%d" % (width, height)):
                driver = browser(before_page=None, flags=["--allow-file-access-from-files"])
                try:
                    driver.get("file://" + self.host(width, height, fragments))
                    for i in range(len(fragments)):
                        driver.switch_to.frame(driver.find_element(By.ID, "frame%s" % (i or "")))
                        wait_ready(driver)
                        driver.switch_to.default_content()
                    seen = driver.execute_script("return [window.scrollY, document.activeElement.id]")
                    self.assertEqual(seen, [0, "search"], "the host scrolled or lost its focus")
                    # Each lesson opened all the same.
                    opened = []
                    for i in range(len(fragments)):
                        driver.switch_to.frame(driver.find_element(By.ID, "frame%s" % (i or "")))
                        opened.append(driver.execute_script(
                            "return Array.prototype.map.call(document.querySelectorAll('dialog[open]'),"
                            " function (d) { return d.id; }).join()"))
                        driver.switch_to.default_content()
                    self.assertEqual(opened, ["demos", "exercise", "timing"])
                finally:
                    driver.quit()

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

    # Each lesson as a student reads it: how it is begun, and the panel's
    # text that must be in view with the drawing. A demonstration's first
    # step also asks for a button, which must be in view too.
    LESSONS = [("demo %d" % d, "var c = document.getElementById('demos-choice');"
                "if (!document.getElementById('demos').open) document.querySelector('[data-open=demos]').click();"
                "c.value = %d; c.dispatchEvent(new Event('change'));" % d, "demos-instruction")
               for d in range(8)] + [
        ("exercise answered", "document.querySelector('[data-open=exercise]').click();"
         "document.getElementById('exercise-one').click();", "exercise-verdict"),
        ("race running", "document.querySelector('[data-open=race]').click();"
         "document.getElementById('Button3').click();", "race-latch-sentence"),
        ("trace", "document.getElementById('Button3').click();"
         "document.querySelector('[data-open=trace]').click();", "trace-heading"),
    ]

    def in_view(self, element_id):
        x, y, w, h, vw, vh = self.on_screen(self.driver.find_element(By.ID, element_id))
        return x >= -0.5 and y >= -0.5 and x + w <= vw + 0.5 and y + h <= vh + 0.5 and w > 0 and h > 0

    def test_the_circuit_in_view_while_a_lesson_is_read(self):
        for width, height, ratio in self.SCREENS + [(1180, 820, 2)]:
            self.use(width, height, ratio)
            for lesson, begin, text in self.LESSONS:
                with self.subTest(screen="%dx%d@%d" % (width, height, ratio), lesson=lesson):
                    self.driver.refresh()
                    wait_ready(self.driver)
                    self.driver.execute_script(begin)
                    seen = ["drawing", "menu-button", text]
                    cue = self.driver.execute_script("var c = document.querySelector('#diagram > .cued');"
                                                     "return c && c.id")
                    if lesson.startswith("demo"):
                        self.assertTrue(cue, "the step asks for no button")
                        seen.append(cue)
                    self.assertEqual([e for e in seen if not self.in_view(e)], [], "out of view")
                    overflow = self.driver.execute_script(
                        "var e = document.documentElement, p = document.querySelector('#panels dialog[open]');"
                        "return [e.scrollWidth - e.clientWidth, p.scrollWidth - p.clientWidth]")
                    self.assertEqual(overflow, [0, 0], "the page or the panel scrolls sideways")
                    self.assert_outputs_readable()
                    small = self.driver.execute_script("""
                        return Array.prototype.filter.call(document.querySelectorAll(
                            '#panels dialog[open] :is(button, select, input:not([type=checkbox]), label:has(input))'),
                            function (c) { return c.getClientRects().length && !c.closest('#race-latch') &&
                                                  c.getBoundingClientRect().height < 44; })
                          .map(function (c) { return c.id || c.textContent; });""")
                    self.assertEqual(small, [], "controls lower than a finger")
                    self.driver.execute_script(
                        "document.querySelectorAll('dialog[open]').forEach(function (d) { d.close(); })")

    def assert_outputs_readable(self):
        """J=K, T, Q and Q̄ read at 12 px or more: in the drawing, or in the
        strip beside it, which says what the drawing says."""
        drawn, strip, size, says = self.driver.execute_script("""
            var page = Module.page, strip = document.getElementById('outputs');
            var smallest = Math.min.apply(null, page.layout.labels.map(function (l) { return l.size; }));
            var shown = document.getElementById('drawing').getBoundingClientRect().width / page.layout.size[0];
            return [smallest * shown, strip.hidden ? '' : strip.textContent,
                    parseFloat(getComputedStyle(strip).fontSize),
                    [page.labels[0].text + '\u00a0' + document.getElementById('Button1').textContent,
                     page.labels[1].text + '\u00a0' + document.getElementById('Button3').textContent,
                     page.labels[2].text + '\u00a0' + page.labels[4].text,
                     page.layout.signals[10].symbol + '\u00a0' + page.labels[5].text].join(' ')];""")
        if drawn < 12:
            self.assertEqual(strip, says, "the levels too small in the drawing and not beside it")
            self.assertGreaterEqual(size, 12)
            self.assertTrue(self.in_view("outputs"))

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


if __name__ == "__main__":
    main()
