#!/usr/bin/python3
""""Krokování": its rows kept between presses read as if filled afresh, and
a row chosen by a click.

    tst_web_trace.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By

from webpage import wait_ready, PageTest, main


class WebTrace(PageTest):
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


if __name__ == "__main__":
    main()
