#!/usr/bin/python3
"""The options of a link: each fragment as the page reads it with its
notes, a fragment changed after load, and "Odkaz na tento stav"
following the state while open.

    tst_web_link.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from webpage import native, wait_ready, PageTest, main


class WebLink(PageTest):
    def test_options_of_a_link(self):
        row = {"J": "0", "T": "1", "N": "2", "S": "3"}
        start_up = {"zoom": 1, "look": 0, "digits": False, "lang": "cs", "demo": -1}
        cases = [
            ("", "", {}, 0),
            ("#", "", {}, 0),
            ("#presses=JTTN", "JTTN", {}, 0),
            ("#presses=jts&zoom=2", "JTS", {"zoom": 2}, 0),
            ("#palette=colour-blind&digits=1", "", {"look": 1, "digits": True}, 0),
            ("#palette=contrast&lang=en", "", {"look": 2, "lang": "en"}, 0),
            ("#demo=3", "", {"demo": 2}, 0),
            ("#bogus=1&zoom=9&presses=JX&lang=de&digits=2", "", {}, 5),
            ("#zoom=%32", "", {"zoom": 2}, 0),
            ("#zoom=%E0%A4%A", "", {}, 1),
            # Each part decoded alone: the one that does not decode is left out.
            ("#presses=JT&zoom=2&x=%", "JT", {"zoom": 2}, ["„x=%“ se nepoužije"]),
            ("#lang=%FF&presses=JT", "JT", {}, ["„lang=%FF“ se nepoužije"]),
            ("#presses=J%26zoom%3D3", "", {}, ["presses=„J&zoom=3“ se nepoužije"]),
            ("#zoom=2%00junk", "", {}, ["zoom=„2?junk“ se nepoužije"]),
            ("#zoom=02", "", {"zoom": 2}, 0),
            ("#digits=1&" + "x" * 1000 + "&zoom=3", "", {"digits": True, "zoom": 3},
             ["neznámá volba „" + "x" * 40 + "…“."]),
            ("#digits=1&" + "x" * 5000, "", {}, ["je delší než 4096 bajtů"]),
            ("#zoom=2&zoom=3", "", {"zoom": 3}, ["zoom=„2“ se nepoužije: platí pozdější zoom=„3“."]),
            ("#exercise=1&demo=3", "", {"demo": 2}, ["exercise=„1“ se nepoužije"]),
        ]
        for fragment, presses, view, notes in cases:
            with self.subTest(fragment=fragment):
                self.open_at(fragment)
                expected = dict(start_up, **view)
                shown = self.driver.execute_script(
                    "var p = Module.page; return {zoom: p.zoom, look: p.look || 0, digits: !!p.digits,"
                    " lang: document.documentElement.lang,"
                    " demo: document.getElementById('demos').open ? +document.getElementById('demos-choice').value : -1}")
                self.assertEqual(shown, expected)
                levels, _ = native([row[k] for k in presses])
                self.assertEqual(self.page_levels(), levels)
                said = [e for e in self.driver.get_log("browser") if e["source"] == "console-api"]
                self.assertEqual(len(said), notes if isinstance(notes, int) else len(notes), said)
                for note, line in zip([] if isinstance(notes, int) else notes, said):
                    self.assertIn(note, line["message"])
                if not presses and not view:
                    self.assert_same_drawing([])
        # The link to a state and view opens it again.
        self.open_at("")
        for name in ["Button1", "Button3", "Button3", "Button4"]:
            self.driver.find_element(By.ID, name).click()
        self.driver.execute_script("document.querySelector('[data-zoom=\"2\"]').click();"
                                   "document.querySelector('[data-digits]').click();"
                                   "document.querySelector('[data-open=link]').click()")
        link = self.driver.find_element(By.ID, "link-text").get_attribute("value")
        self.assertTrue(link.endswith("#presses=JS&zoom=2&digits=1"), link)
        self.assertTrue(self.driver.execute_script(
            "var f = document.getElementById('link-text'); return f.selectionStart === 0 && f.selectionEnd === f.value.length"))
        levels = self.page_levels()
        self.driver.get("about:blank")
        self.driver.get(link)
        wait_ready(self.driver)
        self.assertEqual(self.page_levels(), levels)
        self.assertEqual(self.driver.execute_script("return [Module.page.zoom, !!Module.page.digits]"), [2, True])

    def test_fragment_changed_after_load(self):
        # A link pasted into the same tab opens as if opened anew.
        row = {"J": "0", "T": "1", "N": "2", "S": "3"}
        self.open_at("#presses=JT")
        self.driver.execute_script("window.before = true; location.hash = '#presses=JTN&zoom=2'")
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            "return !window.before && document.documentElement.hasAttribute('data-ready')"))
        levels, _ = native([row[k] for k in "JTN"])
        self.assertEqual(self.page_levels(), levels)
        self.assertEqual(self.driver.execute_script("return Module.page.zoom"), 2)

    def test_link_follows_while_open(self):
        self.driver.execute_script("document.querySelector('[data-open=link]').click()")
        field = self.driver.find_element(By.ID, "link-text")
        self.assertFalse("#" in field.get_attribute("value"), field.get_attribute("value"))
        for name in ["Button1", "Button3", "Button3"]:
            self.driver.find_element(By.ID, name).click()
        self.driver.execute_script("document.querySelector('[data-zoom=\"2\"]').click()")
        link = field.get_attribute("value")
        self.assertTrue(link.endswith("#presses=J&zoom=2"), link)
        self.driver.execute_script("document.querySelector('[data-open=exercise]').click()")
        link = field.get_attribute("value")
        self.assertRegex(link, r"#zoom=2&exercise=\d+$")
        # A dialog's close event comes as a task of its own, after the click.
        self.driver.execute_script("document.getElementById('exercise-end').click()")
        WebDriverWait(self.driver, 10).until(lambda d: not d.find_element(By.ID, "exercise").get_attribute("open"))
        WebDriverWait(self.driver, 10).until(lambda d: "exercise" not in field.get_attribute("value"))


if __name__ == "__main__":
    main()
