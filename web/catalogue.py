#!/usr/bin/python3
"""Turns the Qt Linguist catalogues into C++ tables for the page, and lists
the characters the drawing's labels need in each language.

    catalogue.py OUTPUT.cpp GLYPHS.txt BASE_GLYPHS CATALOGUE.ts... -- SOURCE...

Each catalogue jk_<language>.ts becomes a table of its finished messages,
sorted by context and then source, as the page looks them up (a text that
counts holds its forms in the catalogue's order); the tables are
unpacked when the page's module starts, from one list of what is translated
and each language's texts in its order. Only the messages whose source text
is written in one of the page's SOURCEs (the core's and the page's own files)
go in: the desktop's dialogs and windows have texts of their own that the
page can never ask for."""
import os
import re
import sys
import xml.etree.ElementTree as ET

C_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "0": "\0"}


def unescaped(body):
    """A C++ or JavaScript string literal's text, its escapes undone."""
    out, i = bytearray(), 0
    while i < len(body):
        if body[i] != "\\":
            out += body[i].encode()
            i += 1
            continue
        kind = body[i + 1]
        if kind in "uU" and re.match(r"[0-9a-fA-F]{4}", body[i + 2:]):
            digits = re.match(r"\{([0-9a-fA-F]+)\}|[0-9a-fA-F]{8}" if kind == "U" else r"[0-9a-fA-F]{4}",
                              body[i + 2:]).group(0)
            out += chr(int(digits.strip("{}"), 16)).encode()
            i += 2 + len(digits)
        elif kind == "x" and re.match(r"[0-9a-fA-F]", body[i + 2:]):
            digits = re.match(r"[0-9a-fA-F]+", body[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif kind in "01234567":
            digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            out += C_ESCAPES.get(kind, kind).encode()
            i += 2
    return out.decode("utf-8", "replace")


LITERAL = r"""u8"(?:[^"\\\n]|\\.)*"|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'"""


def written_texts(sources):
    """Every text the sources write: each run of string literals joined, as
    the compiler joins adjacent ones and as a script joins them with +, and
    each file as it is, for the markup's texts."""
    texts = []
    for path in sources:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        texts.append(text)
        joiner = r"\s*\+?\s*" if path.endswith(".js") else r"\s*"
        for run in re.finditer(r"(?:(?:%s)%s)+" % (LITERAL, joiner), text):
            texts.append("".join(unescaped(m.group(0)[1:-1] if m.group(0)[0] != "u" else m.group(0)[3:-1])
                                 for m in re.finditer(LITERAL, run.group(0))))
    return "\x01".join(texts)


FORM_SEPARATOR = "\x1f"  # between a counting text's forms, as catalogue.h has it


def messages(ts):
    found = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                text = FORM_SEPARATOR.join(forms) if forms and all(forms) else None
            else:
                text = translation.text
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
                continue
            found.append((name, message.find("source").text, text))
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


def main(output, glyphs, base_glyphs, *arguments):
    split = arguments.index("--")
    catalogues, written = arguments[:split], written_texts(arguments[split + 1:])
    languages, drawn = [], set(base_glyphs)
    for ts in catalogues:
        rows = [row for row in messages(ts) if row[1] in written]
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
