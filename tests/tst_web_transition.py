#!/usr/bin/python3
""""Tabulka přechodů": the row a full clock cycle takes, following the
presses.

    tst_web_transition.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By

from webpage import PageTest, main


class WebTransition(PageTest):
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


if __name__ == "__main__":
    main()
