#!/usr/bin/python3
"""Subsets a TrueType font to the given code points for embedding, and
renames it where its licence reserves its name for the unmodified font.

    subsetfont.py SOURCE OUTPUT UNICODES [FAMILY]

UNICODES is a list like U+0020-007E,U+00A0-017F. With FAMILY, the subset
is called FAMILY, keeping its style (Regular, Bold); the copyright and
licence entries stay."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main(source, output, unicodes, family=None):
    options = subset.Options()
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.name_languages = ["*"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(unicodes))
    subsetter.subset(font)
    if family:
        names = font["name"]
        style = names.getDebugName(2)
        full = family if style == "Regular" else f"{family} {style}"
        postscript = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
        for record in names.names:
            if record.nameID in (1, 16):
                record.string = family
            elif record.nameID in (3, 4):
                record.string = full
            elif record.nameID == 6:
                record.string = postscript
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
