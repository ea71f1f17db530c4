#!/usr/bin/python3
"""Turns the Qt Linguist catalogues into C++ tables for the page, and lists
the characters the drawing's labels need in each language.

    catalogue.py OUTPUT.cpp GLYPHS.txt BASE_GLYPHS CATALOGUE.ts...

Each catalogue jk_<language>.ts becomes a table of its finished messages,
sorted by context and then source, as the page looks them up."""
import os
import sys
import xml.etree.ElementTree as ET


def messages(ts):
    found = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
                continue
            found.append((name, message.find("source").text, translation.text))
    return sorted(found, key=lambda m: (m[0].encode(), m[1].encode()))


def literal(text):
    out = '"'
    for byte in text.encode():
        c = chr(byte)
        if c in '"\\?':
            out += "\\" + c
        elif 32 <= byte < 127:
            out += c
        else:
            out += "\\%03o" % byte
    return out + '"'


def main(output, glyphs, base_glyphs, *catalogues):
    tables, entries, drawn = [], [], set(base_glyphs)
    for ts in catalogues:
        language = os.path.basename(ts)[len("jk_"):-len(".ts")]
        rows = messages(ts)
        drawn.update(c for context, _, translation in rows if context == "drawing" for c in translation)
        tables.append("constexpr Message k_%s[] = {\n%s\n};" % (language, "\n".join(
            "    {%s, %s, %s}," % (literal(c), literal(s), literal(t)) for c, s, t in rows)))
        entries.append('    {"%s", k_%s, std::size(k_%s)},' % (language, language, language))
    with open(output, "w", encoding="utf-8") as f:
        f.write("// Made from the catalogues by catalogue.py; do not edit.\n"
                '#include "catalogue.h"\n\n#include <iterator>\n\nnamespace {\n\n%s\n\n} // namespace\n\n'
                "const std::array<Catalogue, %d> kCatalogues{{\n%s\n}};\n"
                % ("\n\n".join(tables), len(entries), "\n".join(entries)))
    with open(glyphs, "w", encoding="utf-8") as f:
        f.write("".join(sorted(drawn)))


if __name__ == "__main__":
    main(*sys.argv[1:])
