#!/usr/bin/python3
"""The NAND explorer, opened by a click on a gate and not on the bubble over
its edge.

    tst_web_nand.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from webpage import PageTest, main


class WebNand(PageTest):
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


if __name__ == "__main__":
    main()
