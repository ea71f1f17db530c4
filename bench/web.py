#!/usr/bin/python3
"""The web page's size, by part, its first contentful paint from file:// against a bare
page holding one canvas (medians of interleaved runs in the same headless
Chromium), the time a press takes to be handled and drawn, measured in the
page with performance.now(), the same of a step of the race beside the
flip-flop with the renderer's time for it, and on a phone at 400 % the
module's memory and the drawing's backing store.

    web.py PAGE.html [ROUNDS]
"""
import lzma
import os
import re
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

page = os.path.abspath(sys.argv[1])
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "presses.js"), encoding="utf-8") as script:
    PRESSES = script.read()
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15

BARE = """<!DOCTYPE html><html lang="cs"><head><meta charset="utf-8"><title>bare</title></head>
<body style="margin:0"><canvas id="c" width="659" height="449"></canvas>
<script>document.getElementById('c').getContext('2d').fillRect(0, 0, 659, 449);</script></body></html>"""


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1100,800", "--user-data-dir=" + tempfile.mkdtemp(prefix="jk-bench-")]:
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def first_contentful_paint(driver, url):
    driver.get("about:blank")
    driver.get(url)
    return WebDriverWait(driver, 20).until(lambda d: d.execute_script(
        "var e = performance.getEntriesByName('first-contentful-paint'); return e.length ? e[0].startTime : null"))


# The values unpack.js reads in two-byte characters, in its order.
ESCAPED = [0x00, 0x0D, 0x3C]


def unpacked(text, length):
    """A packed block's LZMA stream, seven bits a character, as unpack.js reads it."""
    out, held, bits = bytearray(), 0, 0
    groups = []
    for c in map(ord, text):
        groups += [c] if c < 128 else [ESCAPED[(c >> 7) - 2], c & 127]
    for group in groups:
        held, bits = (held << 7) | group, bits + 7
        if bits >= 8:
            bits -= 8
            out.append(held >> bits)
            held &= (1 << bits) - 1
    return lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=[{"id": lzma.FILTER_LZMA1, "lc": 3, "lp": 0, "pb": 0,
                                                          "dict_size": 1 << 20}]).decompress(bytes(out))[:length]


def parts(html):
    """The page's bytes by part, and what the packed blocks hold."""
    found = []

    def take(name, pattern):
        nonlocal html
        m = re.search(pattern, html, re.S)
        if m:
            found.append((name, len(m.group(0).encode()), m))
            html = html[:m.start()] + html[m.end():]
        return m

    packed = take("module script, later styles and markup, circuit (WebAssembly), packed",
                  r'<script type="text/plain" id="packed" data-length="(\d+)">(.*?)</script>')
    take("label font", r"url\(data:font/woff2;base64,[^)]*\)")
    take("styles of the first frame", r"<style>.*?</style>")
    take("starting script", r"<script>.*?</script>")
    found.append(("markup of the first frame", len(html.encode()), None))
    notes = {}
    if packed:
        held = unpacked(packed.group(2), int(packed.group(1)))
        ends = [i for i, byte in enumerate(held) if byte == 0][:3]
        texts = held[:ends[2]].decode().split("\0")
        font = re.search(r"url\(data:font/woff2;base64,[^)]*\)", texts[0])
        notes[packed] = ("styles %d B, the label font's %d B among them, markup %d B, script %d B, WebAssembly %d B;"
                         " %d B unpacked" % (len(texts[0].encode()), len(font.group(0)) if font else 0,
                                             len(texts[1].encode()), len(texts[2].encode()),
                                             len(held) - ends[2] - 1, len(held)))
    return [(name, size, notes.get(m, "")) for name, size, m in found]


size = os.path.getsize(page)
print("size: %d bytes (%.1f KiB; target at most 100 KiB)" % (size, size / 1024))
with open(page, encoding="utf-8") as f:
    for name, part, note in parts(f.read()):
        print("  %-52s %7d B%s" % (name, part, "  (" + note + ")" if note else ""))

with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False) as bare:
    bare.write(BARE)
driver = browser()
try:
    pages, bares = [], []
    first_contentful_paint(driver, "file://" + page)  # warm the browser up once
    for _ in range(rounds):
        pages.append(first_contentful_paint(driver, "file://" + page))
        bares.append(first_contentful_paint(driver, "file://" + bare.name))
    fcp, floor = statistics.median(pages), statistics.median(bares)
    print("first contentful paint: page %.1f ms, bare canvas %.1f ms, ratio %.2f (target at most 1.2)"
          % (fcp, floor, fcp / floor))

    driver.get("file://" + page)
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.documentElement.hasAttribute('data-ready')"))
    times = driver.execute_script("return (" + PRESSES + ").alone()")
    times.sort()
    print("press handled and drawn: median %.3f ms, 95th percentile %.3f ms over %d presses (target within 1 ms)"
          % (statistics.median(times), times[int(len(times) * 0.95)], len(times)))

    times = driver.execute_script("return (" + PRESSES + ").withPanels()")
    times.sort()
    print("press with the timing diagram and trace open, 1,000 columns: median %.3f ms, 95th percentile %.3f ms"
          " over %d presses (target within 4 ms)" % (statistics.median(times), times[int(len(times) * 0.95)],
                                                     len(times)))
    # Its elements and texts then, once the next frame has drawn the heads of
    # the columns in view.
    nodes = driver.execute_async_script('''
        var done = arguments[0];
        requestAnimationFrame(function () { requestAnimationFrame(function () {
            var it = document.createNodeIterator(document.getElementById('timing-chart')), n = 0;
            while (it.nextNode())
                ++n;
            done(n);
        }); });''')
    print("timing diagram at 1,000 columns: %d DOM nodes" % nodes)

    # "Proč master–slave?": a step by its button, handled, and then with a
    # frame drawn after each, the renderer's main thread.
    driver.get("file://" + page)
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.documentElement.hasAttribute('data-ready')"))
    times = driver.execute_script("return (" + PRESSES + ").raceSteps()")
    times.sort()
    driver.execute_cdp_cmd("Performance.enable", {})
    driver.execute_script("document.querySelector('[data-open=race]').click()")
    steps = 100
    before = {m["name"]: m["value"] for m in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    driver.execute_async_script('''
        var steps = arguments[0], done = arguments[1], step = document.getElementById('race-step');
        (function next() {
            if (steps-- === 0)
                return done();
            step.click();
            requestAnimationFrame(function () { setTimeout(next, 0); });
        })();''', steps)
    after = {m["name"]: m["value"] for m in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    renderer = (after["TaskDuration"] - before["TaskDuration"]) * 1000 / steps
    print("race step handled: median %.3f ms, 95th percentile %.3f ms over %d steps (target within 1 ms);"
          " with its frame, the renderer's main thread %.2f ms a step" % (statistics.median(times),
                                                                         times[int(len(times) * 0.95)], len(times),
                                                                         renderer))

    # A phone at a device pixel ratio of 3, zoomed to 400 % and back: the
    # module's memory, the drawing's backing store and a press at each.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    driver.get("file://" + page)
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.documentElement.hasAttribute('data-ready')"))
    for zoom in (1, 4, 1):
        figures = driver.execute_script('''
            document.dispatchEvent(new KeyboardEvent('keydown', { key: '0', ctrlKey: true }));
            for (var z = 1; z < arguments[0]; ++z)
                document.dispatchEvent(new KeyboardEvent('keydown', { key: '=', ctrlKey: true }));
            var canvas = document.getElementById('drawing'), T = document.getElementById('Button3'), times = [];
            for (var i = 0; i < 50; ++i) {
                var start = performance.now();
                T.click();
                times.push(performance.now() - start);
            }
            times.sort(function (a, b) { return a - b; });
            return [Module.page.moduleBytes(), canvas.width * canvas.height, times[25], times[47]];''', zoom)
        print("phone at DPR 3, %d00 %%: module memory %.1f MiB, backing store %.1f Mpx, press median %.2f ms,"
              " 95th percentile %.2f ms" % (zoom, figures[0] / 2**20, figures[1] / 1e6, figures[2], figures[3]))
finally:
    driver.quit()
    os.unlink(bare.name)
