#!/usr/bin/python3
"""The menu, by the right button and by the menu key, and the panels it
opens: the trace, the timing diagram and the about box.

    tst_web_menu.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from webpage import PageTest, main


class WebMenu(PageTest):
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
        self.assertEqual(len(chart.find_elements(By.CSS_SELECTOR, "#timing-heads > g")), 4,
                         "the start and three presses")
        self.assertEqual(self.text_of("timing-count"), "Sloupců: 4")
        # A new press adds a column to the open diagram, its head with the next frame.
        self.driver.find_element(By.ID, "Button3").click()
        WebDriverWait(self.driver, 2).until(
            lambda d: len(chart.find_elements(By.CSS_SELECTOR, "#timing-heads > g")) == 5, "a column more")

        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=about]").click()
        self.assertIn("J-K klopný obvod, verze", self.text_of("about"))
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.driver.find_element(By.ID, "about").is_displayed())
        self.assertEqual(len(self.driver.window_handles), 1, "nothing opened a window or a tab")


if __name__ == "__main__":
    main()
