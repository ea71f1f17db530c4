#!/usr/bin/python3
"""Turns the Qt Linguist catalogues into C++ tables for the page, and lists
the characters the drawing's labels need in each language.

    catalogue.py OUTPUT.cpp GLYPHS.txt BASE_GLYPHS CATALOGUE.ts...

Each catalogue jk_<language>.ts becomes a table of its finished messages,
sorted by context and then source, as the page looks them up; the tables are
unpacked when the page's module starts, from one list of what is translated
and each language's texts in its order."""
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
    languages, drawn = [], set(base_glyphs)
    for ts in catalogues:
        rows = messages(ts)
        drawn.update(c for context, _, translation in rows if context == "drawing" for c in translation)
        languages.append((os.path.basename(ts)[len("jk_"):-len(".ts")], {(c, s): t for c, s, t in rows}))
    # One table of what is translated, shared by the languages, and each
    # language's translations in its order, one string after another: the
    # page is smaller so than with a row of three pointers a message.
    keys = sorted({key for _, rows in languages for key in rows}, key=lambda k: (k[0].encode(), k[1].encode()))
    texts = "\n".join("constexpr char k_%s[] =\n%s;" % (language, "\n".join(
        "    " + literal(rows.get(key, "") + "\0") for key in keys)) for language, rows in languages)
    entries = "\n".join('    {"%s", k_%s},' % (language, language) for language, _ in languages)
    with open(output, "w", encoding="utf-8") as f:
        f.write("// Made from the catalogues by catalogue.py; do not edit.\n"
                '#include "catalogue.h"\n\n#include <cstring>\n#include <vector>\n\nnamespace {\n\n'
                "struct Key {\n    const char* context;\n    const char* source;\n};\n\n"
                "constexpr Key kKeys[] = {\n%s\n};\n\n%s\n\n"
                "struct Texts {\n    const char* language;\n"
                "    const char* texts; // in kKeys' order, empty where untranslated\n};\n\n"
                "constexpr Texts kTexts[] = {\n%s\n};\n\n"
                "std::vector<Message> g_messages[std::size(kTexts)];\n\n"
                "Catalogue unpacked(std::size_t language)\n{\n"
                "    std::vector<Message>& messages = g_messages[language];\n"
                "    const char* text = kTexts[language].texts;\n"
                "    for (const Key& key : kKeys) {\n"
                "        if (*text)\n"
                "            messages.push_back({key.context, key.source, text});\n"
                "        text += std::strlen(text) + 1;\n"
                "    }\n"
                "    return {kTexts[language].language, messages.data(), messages.size()};\n}\n\n"
                "} // namespace\n\n"
                "const std::array<Catalogue, %d> kCatalogues{{%s}};\n"
                % ("\n".join("    {%s, %s}," % (literal(c), literal(s)) for c, s in keys), texts, entries,
                   len(languages), ", ".join("unpacked(%d)" % i for i in range(len(languages)))))
    with open(glyphs, "w", encoding="utf-8") as f:
        f.write("".join(sorted(drawn)))


if __name__ == "__main__":
    main(*sys.argv[1:])
