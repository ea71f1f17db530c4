#!/usr/bin/python3
"""The page as a SCORM 1.2 content package: the manifest at the root beside
the one file it launches, every file it lists there and nothing else, zipped
with the same bytes for the same page.

    scormpackage.py MANIFEST.xml VERSION PAGE.html OUT.zip
"""
import os
import sys
import time
import zipfile
from xml.etree import ElementTree

CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"


def main(template, version, page, out):
    with open(template, encoding="utf-8") as f:
        manifest = f.read().replace("%%VERSION%%", version)
    root = ElementTree.fromstring(manifest)
    listed = {f.get("href") for f in root.iter(CP + "file")}
    files = {os.path.basename(page): page}
    if listed != set(files):
        sys.exit("scormpackage.py: the manifest lists %s, the package holds %s" % (sorted(listed), sorted(files)))
    # The page's own time, or the build's where it is fixed.
    stamp = int(os.environ.get("SOURCE_DATE_EPOCH", os.path.getmtime(page)))
    when = max(tuple(time.gmtime(stamp)[:6]), (1980, 1, 1, 0, 0, 0))
    with zipfile.ZipFile(out + ".part", "w") as package:
        entries = [("imsmanifest.xml", manifest.encode("utf-8"))]
        entries += [(name, open(path, "rb").read()) for name, path in sorted(files.items())]
        for name, data in entries:
            info = zipfile.ZipInfo(name, when)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            package.writestr(info, data, compresslevel=9)
    os.replace(out + ".part", out)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
