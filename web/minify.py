#!/usr/bin/python3
"""Shrinks the page in place. The compiled circuit leaves the script for a
block of its own, gzipped, which the page unpacks with the browser's own
DecompressionStream: a third of its size as base64. The module script is
then minified by terser, the compiler's own pass only strips white space.
Names at the script's top level stay, so the page script still finds the
module's exports.

    minify.py PAGE.html TERSER
"""
import base64
import gzip
import re
import subprocess
import sys

page = sys.argv[1]
with open(page, encoding="utf-8") as f:
    html = f.read()
start = html.index('<template id="module">')
begin = html.index("<script>", start) + len("<script>")
end = html.index("</script>", begin)
script = html[begin:end]

binary = re.search(r'data:application/octet-stream;base64,([A-Za-z0-9+/=]+)', script)
if not binary:
    sys.exit("minify.py: no embedded WebAssembly in " + page)
packed = base64.b64encode(gzip.compress(base64.b64decode(binary.group(1)), 9, mtime=0)).decode()
script = script[:binary.start(1)] + script[binary.end(1):]

result = subprocess.run([sys.argv[2], "--compress", "--mangle"], input=script, capture_output=True, text=True,
                        check=True)
block = '<script type="application/gzip" id="circuit-wasm">' + packed + "</script>\n"
with open(page, "w", encoding="utf-8") as f:
    f.write(html[:start] + block + html[start:begin] + result.stdout.rstrip("\n") + html[end:])
