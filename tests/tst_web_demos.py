#!/usr/bin/python3
""""Ukázky": a demonstration from its start to its end, with Back after
another button, the ring on the button asked for, the panel closed.

    tst_web_demos.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By

from webpage import BUTTONS, PRESS_OF, native, PageTest, main


class WebDemos(PageTest):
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


if __name__ == "__main__":
    main()
