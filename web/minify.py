#!/usr/bin/python3
"""Shrinks the page in place, everything still inside it.

The module script is minified by terser (the compiler's own pass only strips
white space). Names at the script's top level stay, so the page script still
finds the module's exports. The styles of #later-style and the markup of
#later, which the first frame does not show, go in front of it, and the
compiled circuit, once more through binaryen's -Oz, which finds a little more
after the compiler's own pass, behind it: the four are packed by LZMA into one
block, a tenth smaller than gzip makes them, since its window spans
the whole of it and it codes each bit by what came before. The block is
written seven bits to a character: a script's text holds any character but
NUL, CR and "<", and those three values travel in two-byte characters, each
with the next seven bits. unpack.js, which takes the module's place, undoes
both once the first frame is on the screen. The styles and the markup left
lose their comments and indentation.

    minify.py PAGE.html TERSER WASM_OPT UNPACK.js
"""
import base64
import lzma
import os
import re
import subprocess
import sys
import tempfile

# The values a script's text cannot hold, in the order unpack.js lists them.
ESCAPED = [0x00, 0x0D, 0x3C]


def groups_of(data):
    """`data`'s bits, seven at a time, the last padded with zeros."""
    groups = []
    held, bits = 0, 0
    for byte in data:
        held = (held << 8) | byte
        bits += 8
        while bits >= 7:
            bits -= 7
            groups.append((held >> bits) & 0x7F)
        held &= (1 << bits) - 1
    if bits:
        groups.append((held << (7 - bits)) & 0x7F)
    return groups


def seven_bit(data):
    """`data` as characters of seven bits each, as unpack.js reads them: an
    escaped value, with the seven bits after it (or zeros, last), as one."""
    groups = groups_of(data)
    out = []
    i = 0
    while i < len(groups):
        g = groups[i]
        if g in ESCAPED:
            following = groups[i + 1] if i + 1 < len(groups) else 0
            out.append(chr(0x80 * (ESCAPED.index(g) + 2) + following))
            i += 2
        else:
            out.append(chr(g))
            i += 1
    return "".join(out)


# What unpack.js decodes: LZMA's raw stream with its usual literal and
# position bits, which it does not read from the block.
LZMA = [{"id": lzma.FILTER_LZMA1, "preset": 9 | lzma.PRESET_EXTREME, "lc": 3, "lp": 0, "pb": 0,
         "dict_size": 1 << 20, "nice_len": 273}]


def packed(data):
    return lzma.compress(data, format=lzma.FORMAT_RAW, filters=LZMA)


def block(block_id, data):
    return '<script type="text/plain" id="%s" data-length="%d">%s</script>\n' % (block_id, len(data),
                                                                                 seven_bit(packed(data)))


def lean_markup(html):
    """Without comments, and with each run of white space that holds a line
    break one line break: the same document."""
    html = re.sub(r"<!--.*?-->", "", html, flags=re.S)
    return re.sub(r"\s*\n\s*", "\n", html)


def lean_styles(css):
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s+", " ", css)
    css = re.sub(r"\s*([{};,>])\s*", r"\1", css).replace(";}", "}")
    # A space after a colon is a declaration's (a selector's colon never has one).
    return re.sub(r":\s+", ":", css)


def optimised(wasm, wasm_opt):
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "circuit.wasm")
        with open(path, "wb") as f:
            f.write(wasm)
        subprocess.run([wasm_opt, "-Oz", path, "-o", path], check=True)
        with open(path, "rb") as f:
            return f.read()


def main(page, terser, wasm_opt, unpack_js):
    with open(page, encoding="utf-8") as f:
        html = f.read()

    start = html.index('<template id="module">')
    begin = html.index("<script>", start) + len("<script>")
    end = html.index("</script>", begin)
    script = html[begin:end]
    after = html.index("</template>", end) + len("</template>")

    binary = re.search(r'data:application/octet-stream;base64,([A-Za-z0-9+/=]+)', script)
    if not binary:
        sys.exit("minify.py: no embedded WebAssembly in " + page)
    wasm = optimised(base64.b64decode(binary.group(1)), wasm_opt)
    script = script[:binary.start(1)] + script[binary.end(1):]
    script = subprocess.run([terser, "--compress", "passes=2", "--mangle"], input=script, capture_output=True,
                            text=True, check=True).stdout.rstrip("\n")
    with open(unpack_js, encoding="utf-8") as f:
        starter = subprocess.run([terser, "--compress", "--mangle", "--toplevel"], input=f.read(), capture_output=True,
                                 text=True, check=True).stdout.rstrip("\n")

    head = html[:start]
    later_open = '<template id="later">'
    later_begin = head.index(later_open) + len(later_open)
    later_end = head.index("</template>", later_begin)
    later = lean_markup(head[later_begin:later_end]).strip()
    head = head[:later_begin] + head[later_end:]
    later_style_open = '<style id="later-style">'
    later_style_begin = head.index(later_style_open)
    later_style_end = head.index("</style>", later_style_begin) + len("</style>")
    later_style = lean_styles(head[later_style_begin + len(later_style_open):later_style_end - len("</style>")])
    head = head[:later_style_begin] + head[later_style_end:]
    style_begin = head.index("<style>") + len("<style>")
    style_end = head.index("</style>", style_begin)
    head = head[:style_begin] + lean_styles(head[style_begin:style_end]) + head[style_end:]
    head = lean_markup(head)
    if "\0" in later_style + later + script:
        sys.exit("minify.py: a NUL in the styles, the markup or the script")

    blocks = block("packed", "".join(part + "\0" for part in [later_style, later, script]).encode() + wasm)
    with open(page, "w", encoding="utf-8") as f:
        f.write(head + blocks + "<script>" + starter + "</script>" + lean_markup(html[after:]))


if __name__ == "__main__":
    main(*sys.argv[1:5])
