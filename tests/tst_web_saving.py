#!/usr/bin/python3
"""The downloads: the timing diagram as CSV, SVG and PNG, the circuit as
PNG and SVG with its labels' font.

    tst_web_saving.py PAGE.html SCENEDUMP
"""
from selenium.webdriver.common.by import By
from xml.etree import ElementTree

from webpage import PageTest, main


class WebSaving(PageTest):
    def test_downloads(self):
        for name in ["Button3", "Button3", "Button1"]:
            self.driver.find_element(By.ID, name).click()
        name, csv = self.downloaded("csv")
        self.assertEqual(name, "prubeh.csv")
        self.assertEqual(csv.lstrip("\ufeff").split("\r\n"),
                         ["index,cause,J=K,T,horní výstup masteru,dolní výstup masteru,Q,Q̄", "0,začátek,1,0,0,1,0,1",
                          "1,T↑,1,1,1,0,0,1", "2,T↓,1,0,1,0,1,0", "3,J=K,0,0,1,0,1,0", ""])
        name, svg = self.downloaded("svg")
        self.assertEqual(name, "prubeh.svg")
        self.assertTrue(svg.startswith("<svg xmlns="))
        self.assertEqual(svg.count('class="high"') + svg.count('class="low"'), 4 * 6)
        name, png = self.downloaded("png")
        self.assertEqual(name, "prubeh.png")
        name, png = self.downloaded("circuit")
        self.assertEqual(name, "obvod.png")
        self.assertTrue(png.startswith("\ufffdPNG"))
        # The circuit as SVG: the drawing's shapes, its labels as text with the
        # readouts' levels now (Q 1 after a full cycle), and the two buttons'
        # captions (J=K 0, T 0).
        name, circuit = self.downloaded("circuit-svg")
        self.assertEqual(name, "obvod.svg")
        root = ElementTree.fromstring(circuit)
        ns = "{http://www.w3.org/2000/svg}"
        self.assertEqual((root.get("width"), root.get("height")), ("659", "449"))
        self.assertEqual([t.text for t in root.iter(ns + "text")],
                         ["J=K", "T", "Q", "Q", "1", "0", "log0", "log0", "nulování", "nastavení", "0", "0"])
        fills = [r.get("fill") for r in root.iter(ns + "rect")]
        self.assertEqual(fills[0], "#d4d0c8")
        self.assertIn("#ff0000", fills)
        self.assertIn("#008000", fills)
        self.assertGreater(len(list(root.iter(ns + "path"))), 9)  # the gates' pixels
        # The labels' font travels with them.
        self.assertIn('font-family: "JK Label"', root.find(ns + "style").text)
        self.assertIn("data:font/woff2;base64,", root.find(ns + "style").text)


if __name__ == "__main__":
    main()
