#!/usr/bin/python3
""""Pracovní list": two A4 pages, the key's link that makes its run, and
that link whole however long the page's address.

    tst_web_worksheet.py PAGE.html SCENEDUMP
"""
import base64
import os
import re
import subprocess
import tempfile

from selenium.webdriver.common.by import By

from webpage import PAGE, native, wait_ready, PageTest, main


class WebWorksheet(PageTest):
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


if __name__ == "__main__":
    main()
