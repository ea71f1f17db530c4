#!/usr/bin/python3
"""Every text the programs and the page show has a finished translation in
each catalogue: lupdate reads the sources afresh, into copies of the
catalogues, and each copy must hold exactly the committed messages, each
translated.

    tst_translations.py LUPDATE CATALOGUE_DIR LUPDATE_OPTION... -- SOURCE...

The options and the sources are those the build gives lupdate.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

LUPDATE, CATALOGUE_DIR = sys.argv[1], sys.argv[2]
SEPARATOR = sys.argv.index("--")
OPTIONS, SOURCES = sys.argv[3:SEPARATOR], sys.argv[SEPARATOR + 1:]
del sys.argv[1:]
CATALOGUES = sorted(glob.glob(os.path.join(CATALOGUE_DIR, "*.ts")))


def messages(ts):
    """(context, source) -> translation, None where unfinished."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation.get("type") not in ("unfinished", "vanished", "obsolete")
            found[(name, message.find("source").text)] = translation.text if finished else None
    return found


class Catalogues(unittest.TestCase):
    def test_every_text_translated(self):
        self.assertEqual([os.path.basename(c) for c in CATALOGUES], ["jk_en.ts", "jk_sk.ts"])
        self.assertTrue(any(os.path.basename(os.path.dirname(source)) == "page" and source.endswith(".js")
                            for source in SOURCES), "the page's texts are read")
        with tempfile.TemporaryDirectory() as work:
            for catalogue in CATALOGUES:
                copy = os.path.join(work, os.path.basename(catalogue))
                shutil.copy(catalogue, copy)
                subprocess.run([LUPDATE, "-silent"] + OPTIONS + SOURCES + ["-ts", copy], check=True)
                committed, fresh = messages(catalogue), messages(copy)
                name = os.path.basename(catalogue)
                self.assertEqual(sorted(set(fresh) - set(committed)), [], name + ": texts with no entry")
                self.assertEqual(sorted(set(committed) - set(fresh)), [], name + ": entries no source has")
                self.assertEqual(sorted(k for k, v in committed.items() if not v), [], name + ": untranslated")

    def test_placeholders_kept(self):
        for catalogue in CATALOGUES:
            for (context, source), translation in messages(catalogue).items():
                for n in range(1, 10):
                    marker = "%%%d" % n
                    self.assertEqual(marker in source, marker in (translation or ""),
                                     "%s: %s in %r" % (os.path.basename(catalogue), marker, source))


if __name__ == "__main__":
    unittest.main(verbosity=2)
