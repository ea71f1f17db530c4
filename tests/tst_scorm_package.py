#!/usr/bin/python3
"""The SCORM 1.2 package held to what learning platforms check on upload:
the manifest at the root, SCORM 1.2 by its schema and version, one
organization with one item, the item's SCO resource and every file it
lists in the package and nothing else, the mastery score, the launch's
parameters, the titles and description in Czech, and the page inside the
same page the web build makes.

    tst_scorm_package.py PACKAGE.zip PAGE.html
"""
import sys
import unittest
import zipfile
from xml.etree import ElementTree

PACKAGE, PAGE = sys.argv[1], sys.argv[2]
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
MD = "{http://www.imsglobal.org/xsd/imsmd_rootv1p2p1}"
LANG = "{http://www.w3.org/XML/1998/namespace}lang"


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(PACKAGE) as package:
            cls.names = package.namelist()
            cls.files = {name: package.read(name) for name in cls.names}
        cls.manifest = ElementTree.fromstring(cls.files["imsmanifest.xml"])

    def test_manifest_at_the_root_of_a_flat_package(self):
        self.assertIn("imsmanifest.xml", self.names)
        self.assertEqual([n for n in self.names if "/" in n or "\\" in n], [], "every file at the root")
        self.assertEqual(len(self.names), len(set(self.names)))

    def test_scorm_1_2(self):
        self.assertEqual(self.manifest.tag, CP + "manifest")
        self.assertEqual(self.manifest.findtext(CP + "metadata/" + CP + "schema"), "ADL SCORM")
        self.assertEqual(self.manifest.findtext(CP + "metadata/" + CP + "schemaversion"), "1.2")

    def test_one_organization_with_one_sco(self):
        organizations = self.manifest.find(CP + "organizations")
        (organization,) = organizations.findall(CP + "organization")
        self.assertEqual(organizations.get("default"), organization.get("identifier"))
        (item,) = organization.iter(CP + "item")
        resources = {r.get("identifier"): r for r in self.manifest.iter(CP + "resource")}
        resource = resources[item.get("identifierref")]
        self.assertEqual(resource.get(ADLCP + "scormtype"), "sco")
        self.assertEqual(resource.get("type"), "webcontent")
        self.assertIn(resource.get("href"), self.names)
        self.assertEqual(item.findtext(ADLCP + "masteryscore"), "80")
        # The launch opens the exercise; a platform adds the parameters to the address.
        self.assertRegex(item.get("parameters"), r"^#exercise=\d+$")
        identifiers = [e.get("identifier") for e in self.manifest.iter() if e.get("identifier")]
        self.assertEqual(len(identifiers), len(set(identifiers)), "identifiers unique")

    def test_every_file_listed_and_no_other(self):
        listed = [f.get("href") for f in self.manifest.iter(CP + "file")]
        self.assertEqual(sorted(listed), sorted(n for n in self.names if n != "imsmanifest.xml"))

    def test_titles_and_description_in_czech(self):
        general = self.manifest.find(CP + "metadata/" + MD + "lom/" + MD + "general")
        for field in ("title", "description"):
            text = general.find(MD + field + "/" + MD + "langstring")
            self.assertEqual(text.get(LANG), "cs")
            self.assertTrue(text.text.strip())
        self.assertIn("klopný obvod", general.findtext(MD + "title/" + MD + "langstring"))
        for element in self.manifest.iter(CP + "title"):
            self.assertIn("klopný obvod", element.text)

    def test_the_page_is_the_built_page(self):
        resource = next(self.manifest.iter(CP + "resource"))
        with open(PAGE, "rb") as page:
            self.assertEqual(self.files[resource.get("href")], page.read())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
