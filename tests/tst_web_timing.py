#!/usr/bin/python3
""""Časový průběh": the row of an edge-triggered flip-flop, the newest
column in view, and a long lesson drawn as if afresh.

    tst_web_timing.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from webpage import PageTest, main


class WebTiming(PageTest):
    def test_timing_diagram_compares_an_edge_triggered_flip_flop(self):
        for name in ["Button1", "Button3", "Button1", "Button1", "Button3"]:  # ones catching
            self.driver.find_element(By.ID, name).click()
        self.click_at(600, 400, "right")
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        names = self.driver.find_element(By.ID, "timing-names")
        self.assertNotIn("Q řízený hranou", names.text)
        self.driver.find_element(By.ID, "timing-edge").click()
        self.assertIn("Q řízený hranou", self.text_of_hidden("timing-names"))
        self.assertEqual(self.driver.find_element(By.ID, "timing-svg").get_attribute("height"), "292")
        differs = self.driver.find_elements(By.CSS_SELECTOR, "#timing-columns .differs")
        self.assertEqual(len(differs), 1, "only the last column, where the master caught a one")
        self.assertIn("podbarvený", self.text_of("timing-legend"))
        # A new press follows with the row; the table saved has its column.
        self.driver.find_element(By.ID, "Button3").click()
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#timing-columns > g")), 7)
        name, csv = self.downloaded("csv")
        self.assertTrue(csv.splitlines()[0].endswith(",Q řízený hranou"), csv.splitlines()[0])
        self.assertEqual([line.split(",")[-1] for line in csv.splitlines()[1:]], ["0"] * 7)

    def test_timing_diagram_opens_at_its_newest_column_and_follows(self):
        self.driver.execute_script("for (var i = 0; i < 150; ++i) document.getElementById('Button3').click();")
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SHIFT, Keys.F10)
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        at_end = ("var s = document.getElementById('timing-scroll');"
                  "return [s.scrollWidth > s.clientWidth, s.scrollLeft + s.clientWidth >= s.scrollWidth - 1];")
        self.assertEqual(self.driver.execute_script(at_end), [True, True])
        self.driver.find_element(By.ID, "Button1").click()
        WebDriverWait(self.driver, 2).until(lambda d: d.execute_script(at_end) == [True, True],
                                            "a press while at the end follows")
        # Scrolled back, it stays where the reader is.
        self.driver.execute_script("document.getElementById('timing-scroll').scrollLeft = 0;")
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(self.driver.execute_script("return document.getElementById('timing-scroll').scrollLeft"), 0)

    def test_timing_diagram_follows_a_long_lesson_as_if_drawn_afresh(self):
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SHIFT, Keys.F10)
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        # Past the history's thousand columns, so that the oldest go, and on
        # past twice as many, where the chart is drawn whole again.
        self.driver.execute_script("""
            var T = document.getElementById('Button3'), J = document.getElementById('Button1');
            for (var i = 0; i < 2010; ++i)
                (i % 7 ? T : J).click();""")
        shown = ("var chart = document.getElementById('timing-svg'),"
                 " left = document.getElementById('timing-extent').getBoundingClientRect().left;"
                 "return [chart.getAttribute('width'), chart.querySelector('desc').textContent,"
                 " Array.prototype.map.call(document.querySelectorAll('#timing-columns > g'), function (g) {"
                 "  return [g.querySelector('title').textContent,"
                 "          Math.round(g.querySelector('rect').getBoundingClientRect().left - left),"
                 "          Array.prototype.map.call(g.querySelectorAll('line'), function (l) {"
                 "            return l.getAttribute('class') + (l.getAttribute('y1') - l.getAttribute('y2')); }).join()];"
                 " })];")
        followed = self.driver.execute_script(shown)
        self.assertEqual(len(followed[2]), 1000)
        self.assertEqual(self.text_of("timing-count"), "Sloupců: 1000 (starší se zahazují)")
        # Opened again, it is drawn whole.
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SHIFT, Keys.F10)
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()
        self.assertEqual(followed, self.driver.execute_script(shown))
        # Begun again, it shows one column and then follows again.
        self.driver.find_element(By.ID, "timing-clear").click()
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#timing-columns > g")), 2)


if __name__ == "__main__":
    main()
