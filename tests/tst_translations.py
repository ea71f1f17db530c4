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
    """(context, source) -> its translations, a form each for a text that
    counts, one otherwise; None where unfinished or a form is empty."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation.get("type") not in ("unfinished", "vanished", "obsolete")
            if message.get("numerus") == "yes":
                forms = tuple(form.text for form in translation.iter("numerusform"))
            else:
                forms = (translation.text,)
            found[(name, message.find("source").text)] = forms if finished and all(forms) else None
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
            for (context, source), forms in messages(catalogue).items():
                for translation in forms or ("",):
                    for marker in ["%%%d" % n for n in range(1, 10)] + ["%n"]:
                        self.assertEqual(marker in source, marker in (translation or ""),
                                         "%s: %s in %r" % (os.path.basename(catalogue), marker, source))

    def test_counting_texts_have_each_form(self):
        # As many forms as the language has numbers: Qt picks one by the
        # catalogue's language, the page by countForm().
        wanted = {"sk": 3, "en": 2}
        for catalogue in CATALOGUES:
            root = ET.parse(catalogue).getroot()
            for message in root.iter("message"):
                if message.get("numerus") == "yes":
                    self.assertEqual(len(message.find("translation").findall("numerusform")),
                                     wanted[root.get("language")], message.find("source").text)


if __name__ == "__main__":
    unittest.main(verbosity=2)
