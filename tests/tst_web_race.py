#!/usr/bin/python3
""""Proč master–slave?": the plain latch beside the flip-flop, stepped, run
and pulsed, its pixels the native core's.

    tst_web_race.py PAGE.html SCENEDUMP
"""
import io
import re
import subprocess
import tempfile

from PIL import Image
from selenium.webdriver.common.by import By

from webpage import SCENEDUMP, inside, native, PageTest, main


class WebRace(PageTest):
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

    def assert_pictures_built_whole(self, actions):
        """The flip-flop and the chart, shown step by step by their parts' display alone, are what the
        core builds whole for this state, and their pixels those of the same picture with no parts."""
        differing = self.driver.execute_script("""
            var whole = Module.page.view('race'), fresh = document.createElement('div'), differing = [];
            ['circuit', 'chart'].forEach(function (name) {
              fresh.innerHTML = whole[name];
              if (fresh.innerHTML !== document.getElementById('race-' + name).innerHTML)
                differing.push(name);
            });
            return differing;""")
        self.assertEqual(differing, [], actions)
        for name in ["circuit", "chart"]:
            box = self.driver.find_element(By.ID, "race-" + name)
            shown = box.screenshot_as_png
            # The picture as a file would hold it: the hidden parts left out,
            # the shown ones not grouped; put back as it was.
            self.driver.execute_script("""
                var box = arguments[0], svg = box.querySelector('svg'), flat = svg.cloneNode(true);
                Array.prototype.forEach.call(flat.querySelectorAll(':scope > g'), function (g) {
                  if (g.getAttribute('display') !== 'none')
                    while (g.firstChild)
                      flat.insertBefore(g.firstChild, g);
                  flat.removeChild(g);
                });
                box.held = svg;
                box.replaceChild(flat, svg);""", box)
            flat = box.screenshot_as_png
            self.driver.execute_script("var box = arguments[0]; box.replaceChild(box.held, box.querySelector('svg'))",
                                       box)
            self.assertEqual(Image.open(io.BytesIO(shown)).tobytes(), Image.open(io.BytesIO(flat)).tobytes(),
                             "%s after %s" % (name, actions))

    def test_race_of_the_plain_latch_beside_the_flip_flop(self):
        self.hold_timers()
        self.assertEqual(self.run_held(), 1)  # the start-up second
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
        self.assert_pictures_built_whole(actions)
        self.assertIn(self.text_of("race-count"), self.text_of_hidden("race-said"))
        # J is J=K's key in the panel; the main circuit stays as it was.
        step.send_keys("j")
        actions.append("J")
        self.assert_race_as_native(actions)
        self.assertEqual(self.page_levels(), native([])[0])
        # Running again, the steps go on by themselves, a tick each, until
        # both rest and the timer stops.
        pause.click()
        self.assertEqual([repeats for _, repeats in self.held()], [True])
        self.assertGreaterEqual(self.run_held(), 1)
        self.assertEqual(self.held(), [])
        self.assertFalse(self.driver.execute_script("return Module.page.race.running"))
        ran = int(re.search(r"\d+", self.text_of("race-count")).group())
        actions += ["s"] * (ran - actions.count("s"))
        self.assert_race_as_native(actions)
        self.assert_pictures_built_whole(actions)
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
        self.assert_pictures_built_whole(actions)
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


if __name__ == "__main__":
    main()
