#!/usr/bin/python3
"""The drawing and its four buttons: the start, presses by mouse and key
as the core has them, the levers, the reader's tree and names, the
arrows, the looks, the zoom, "Kdo poslouchá" and a seeded storm.

    tst_web_circuit.py PAGE.html SCENEDUMP
"""
import random

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from webpage import (WIDTH, HEIGHT, BUTTONS, PRESS_OF, CODE_NAME, page_only, native, native_gates, PageTest,
                     main)


class WebCircuit(PageTest):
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

    def test_the_core_is_called_by_the_names_it_lists(self):
        thrown = self.driver.execute_script("""
            var page = Module.page, layout = page.layout, thrown = {};
            function attempt(name, call) {
                try { call(); thrown[name] = null; } catch (e) { thrown[name] = String(e.message); }
            }
            thrown.unknownChanges = page.act('look', 0).changed.filter(function (v) { return layout.views.indexOf(v) < 0; });
            attempt('unknown action', function () { page.act('no-such-action'); });
            attempt('unknown view', function () { page.view('no-such-view'); });
            attempt('a fraction', function () { page.act('press', 0.5); });
            attempt('listed view', function () { page.view('trace'); });
            // A name the layout does not list is refused before the core sees it,
            // and one the core refuses throws its reason.
            layout.views = layout.views.filter(function (v) { return v !== 'state'; });
            attempt('unlisted view', function () { page.view('state'); });
            layout.actions = layout.actions.concat(['no-such-action']);
            attempt('refused action', function () { page.act('no-such-action'); });
            return thrown;""")
        self.assertEqual(thrown["unknownChanges"], [], "an action's changes are views the layout lists")
        for name in ("unknown action", "unknown view", "a fraction", "unlisted view"):
            self.assertTrue(thrown[name], name + " is refused")
        self.assertIsNone(thrown["listed view"])
        self.assertIn("no such action", thrown["refused action"])
        self.assertEqual(self.page_levels()["JK"], 1, "the fraction pressed nothing")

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

    def test_presses_follow_the_model(self):
        # A clock cycle, J=K, another cycle and both switches, by mouse,
        # Space and Enter; after each the page shows what the core shows.
        steps = [("Button3", "click"), ("Button3", "click"), ("Button1", "space"), ("Button3", "enter"),
                 ("Button3", "click"), ("Button4", "click"), ("Button2", "click")]
        # The switches' timers are held, so that the closed levers are still
        # there however slowly this machine takes the screenshot.
        self.hold_timers()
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
        # The start-up second, which the top switch's press keeps, and the
        # bottom switch's.
        self.assertEqual(self.run_held(), 2)
        self.assert_same_drawing(presses)

    def test_lever_reopens_a_second_after_the_press_that_closed_it(self):
        # The press draws the lever closed at once and arms a one-second
        # timer; a second press within that second arms none, so it does not
        # restart; the timer's end draws the lever open again.
        self.hold_timers()
        self.assertEqual(self.held(), [[1000, False]], "the top switch's start-up second")
        self.assertEqual(self.run_held(), 1)

        def lever_open():
            return self.driver.execute_script(
                "return document.getElementById('drawing').getContext('2d')"
                ".getImageData(348, 405, 1, 1).data[0] !== 0")  # Image141's bar
        self.assertTrue(lever_open())
        self.driver.find_element(By.ID, "Button4").click()
        self.assertFalse(lever_open(), "the lever is drawn closed at once")
        self.assertEqual(self.held(), [[1000, False]])
        self.driver.find_element(By.ID, "Button4").click()
        self.assertEqual(self.held(), [[1000, False]], "the second press does not restart the second")
        self.assertFalse(lever_open())
        self.assertEqual(self.run_held(), 1)
        self.assertTrue(lever_open(), "the lever is drawn open when its second is over")
        self.assertEqual(self.held(), [])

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

    def test_storm(self):
        # A seeded storm of clicks and keys; afterwards the page shows what
        # the core shows after the same presses, and has thrown nothing.
        # The levers' seconds are held, and run out at the end.
        self.hold_timers()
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
        self.run_held()
        self.assertFalse(self.driver.execute_script("return Module.page.state.closed.some(Boolean)"))
        levels, _ = native(presses)
        self.assertEqual(self.page_levels(), levels)
        self.assert_same_drawing(presses)


if __name__ == "__main__":
    main()
