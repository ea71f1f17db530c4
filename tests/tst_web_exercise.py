#!/usr/bin/python3
""""Procvičování": a series as the native core makes it, with nothing on the
page telling a level the task hides until the answer.

    tst_web_exercise.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By

from webpage import SIGNALS, native_exercise, PageTest, main


class WebExercise(PageTest):
    def told_outside_the_exercise(self):
        """Every text and accessible name of the page but the exercise's panel
        and the record's panels, which show what was before the task."""
        return self.told("#exercise, #timing, #trace, #transition, script, style")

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

    def test_the_exercise_and_the_demonstrations_close_each_other(self):
        """The core ends one lesson when the other begins; each panel follows."""
        is_open = lambda panel: self.driver.execute_script(
            "return document.getElementById(arguments[0]).open", panel)
        self.open_at("#exercise=7")
        self.assertTrue(is_open("exercise"))
        self.driver.execute_script("document.querySelector('[data-open=demos]').click()")
        self.assertTrue(is_open("demos"))
        self.assertFalse(is_open("exercise"))
        self.driver.execute_script("document.querySelector('[data-open=exercise]').click()")
        self.assertTrue(is_open("exercise"))
        self.assertFalse(is_open("demos"))


if __name__ == "__main__":
    main()
