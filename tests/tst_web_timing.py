#!/usr/bin/python3
""""Časový průběh": the row of an edge-triggered flip-flop, the newest
column in view, a long lesson drawn as if afresh, and the chart as the
saved diagram draws it, in a few elements however many its columns.

    tst_web_timing.py PAGE.html SCENEDUMP
"""
import io

from PIL import Image
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from webpage import PageTest, main

# Six signals and the edge-triggered flip-flop's Q.
ROWS = 7
# The heads' titles, as a pointer resting on each column in view shows it.
TITLES = ("return Array.prototype.map.call(document.querySelectorAll('#timing-heads > g > title'),"
          " function (t) { return t.textContent; })")


class WebTiming(PageTest):
    def open_timing(self):
        self.driver.find_element(By.ID, "Button3").send_keys(Keys.SHIFT, Keys.F10)
        self.driver.find_element(By.CSS_SELECTOR, "[data-open=timing]").click()

    def next_frame(self):
        self.driver.execute_async_script(
            "var done = arguments[0]; requestAnimationFrame(function () { requestAnimationFrame(done); });")

    def screenshot(self, box):
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        return shot.crop((box[0], box[1], box[0] + box[2], box[1] + box[3]))

    def chart_at(self, left):
        """The part of the chart in view scrolled to `left`, or to its newest
        column at "end": its box on the screen, its pixels and the columns'
        titles."""
        box = self.driver.execute_script("""
            var scroll = document.getElementById('timing-scroll');
            scroll.scrollLeft = arguments[0] === 'end' ? scroll.scrollWidth : arguments[0];
            scroll.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            var r = scroll.getBoundingClientRect(), extent = document.getElementById('timing-extent');
            return [Math.round(r.left), Math.round(r.top),
                    Math.min(scroll.clientWidth, extent.offsetWidth - scroll.scrollLeft), scroll.clientHeight,
                    scroll.scrollLeft];""", left)
        self.next_frame()
        return box, self.screenshot(box), self.driver.execute_script(TITLES)

    def saved_at(self, box):
        """The same part of the diagram as the core saves it, drawn by the page
        where nothing covers it."""
        svg = self.downloaded("svg")[1]
        self.driver.execute_script("""
            var div = document.createElement('div');
            div.id = 'saved-diagram';
            div.style.cssText = 'position: fixed; left: 0; top: 0; overflow: hidden; line-height: 0; z-index: 99999;' +
                ' width: ' + arguments[1] + 'px; height: ' + arguments[2] + 'px';
            div.innerHTML = arguments[0];
            div.firstElementChild.style.marginLeft = -arguments[3] + 'px';
            document.body.appendChild(div);""", svg, box[2], box[3],
                                   self.driver.execute_script("return Module.page.layout.timing.namesWidth") + box[4])
        self.next_frame()
        saved = self.screenshot([0, 0, box[2], box[3]])
        self.driver.execute_script("document.getElementById('saved-diagram').remove()")
        return saved

    def assert_drawn_as_saved(self, left, why):
        """The chart's pixels are the saved diagram's, to a level of a channel:
        Chromium rounds the half-covered pixels beside a rise or fall that is
        an element of its own, as the saved diagram draws each, a level away
        from those of one path of many, as the chart draws them."""
        box, shown, _ = self.chart_at(left)
        saved = self.saved_at(box)
        self.assertEqual(shown.size, saved.size)
        a, b = shown.load(), saved.load()
        differing = [(x, y, a[x, y], b[x, y]) for y in range(shown.height) for x in range(shown.width)
                     if max(abs(p - q) for p, q in zip(a[x, y], b[x, y])) > 1]
        self.assertEqual(differing[:3], [], "%d pixels differ from the saved diagram: %s" % (len(differing), why))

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
        differs = [t for t in self.driver.execute_script(TITLES) if "lišil" in t]
        self.assertEqual(len(differs), 1, "only the last column, where the master caught a one")
        self.assertTrue(differs[0].startswith("5 (T↓)"), differs)
        self.assert_drawn_as_saved(0, "the shaded column")
        self.assertIn("podbarvený", self.text_of("timing-legend"))
        # A new press follows with the row; the table saved has its column.
        self.driver.find_element(By.ID, "Button3").click()
        WebDriverWait(self.driver, 2).until(lambda d: len(d.execute_script(TITLES)) == 7, "its column's head")
        name, csv = self.downloaded("csv")
        self.assertTrue(csv.splitlines()[0].endswith(",Q řízený hranou"), csv.splitlines()[0])
        self.assertEqual([line.split(",")[-1] for line in csv.splitlines()[1:]], ["0"] * 7)

    def test_timing_diagram_draws_as_the_saved_diagram_in_each_look(self):
        # Every press, rises and falls in every row, some columns shaded.
        presses = ["Button1", "Button3", "Button3", "Button4", "Button3", "Button2", "Button1", "Button3",
                   "Button3", "Button1", "Button3", "Button4", "Button2", "Button3", "Button1", "Button3"]
        self.driver.execute_script(
            "arguments[0].forEach(function (id) { document.getElementById(id).click(); });", presses)
        self.open_timing()
        self.driver.find_element(By.ID, "timing-edge").click()
        for look in ["0", "1", "2"]:
            if look != "0":
                self.click_at(600, 400, "right")
                self.driver.find_element(By.CSS_SELECTOR, "[data-look='%s']" % look).click()
            for left in [0, 200, "end"]:
                self.assert_drawn_as_saved(left, "look %s, scrolled to %s" % (look, left))

    def test_timing_diagram_opens_at_its_newest_column_and_follows(self):
        self.driver.execute_script("for (var i = 0; i < 150; ++i) document.getElementById('Button3').click();")
        self.open_timing()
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
        self.open_timing()
        self.driver.find_element(By.ID, "timing-edge").click()
        # Past the history's thousand columns, so that the oldest go, and on
        # past twice as many, where the chart is drawn whole again, and on.
        self.driver.execute_script("""
            var T = document.getElementById('Button3'), J = document.getElementById('Button1');
            for (var i = 0; i < 2040; ++i)
                (i % 7 ? T : J).click();""")
        self.assertEqual(self.text_of("timing-count"), "Sloupců: 1000 (starší se zahazují)")
        # A node a sample would be thousands of them; the lines are a
        # few paths a run of columns, and only the columns in view have heads.
        self.next_frame()
        nodes = self.driver.execute_script("""
            var it = document.createNodeIterator(document.getElementById('timing-svg')), n = 0;
            while (it.nextNode())
                ++n;
            return n;""")
        self.assertLessEqual(nodes, 30 * ROWS)
        described = "return document.querySelector('#timing-svg desc').textContent"
        followed = [self.chart_at(left)[1:] for left in [0, 30000, "end"]] + [self.driver.execute_script(described)]
        self.assertTrue(followed[0][1][0].startswith("1041 ("), "the oldest column kept, first")
        for left in [0, "end"]:
            self.assert_drawn_as_saved(left, "a long lesson, scrolled to %s" % left)
        # Opened again, it is drawn whole.
        self.open_timing()
        self.assertEqual(followed, [self.chart_at(left)[1:] for left in [0, 30000, "end"]] +
                         [self.driver.execute_script(described)])
        # Begun again, it shows one column and then follows again.
        self.driver.find_element(By.ID, "timing-clear").click()
        self.driver.find_element(By.ID, "Button1").click()
        WebDriverWait(self.driver, 2).until(lambda d: len(d.execute_script(TITLES)) == 2, "two columns")


if __name__ == "__main__":
    main()
