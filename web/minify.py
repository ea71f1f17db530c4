#!/usr/bin/python3
"""Shrinks the page's one module script in place with terser: the compiler's
own pass only strips white space. Names at the script's top level stay, so
the page script still finds the module's exports.

    minify.py PAGE.html TERSER
"""
import subprocess
import sys

page = sys.argv[1]
with open(page, encoding="utf-8") as f:
    html = f.read()
start = html.index('<template id="module">')
begin = html.index("<script>", start) + len("<script>")
end = html.index("</script>", begin)
result = subprocess.run([sys.argv[2], "--compress", "--mangle"], input=html[begin:end], capture_output=True,
                        text=True, check=True)
with open(page, "w", encoding="utf-8") as f:
    f.write(html[:begin] + result.stdout.rstrip("\n") + html[end:])
