#!/bin/sh
# Runs every benchmark: the operations and a whole press offscreen, the
# start-up against the floor under a private Xvfb, and the web page in
# headless Chromium, Firefox and WebKit when it was built.
#   bench/run.sh BUILD_DIR [WEB_BUILD_DIR]
set -eu
bin=$1/bin
"$bin/bench_press" --benchmark_min_time=0.2
if [ -n "${2:-}" ]; then
    /usr/bin/python3 "$(dirname "$0")/web.py" "$2/jk-klopny-obvod.html"
    # Firefox and WebKit, with the drivers the page's tests installed.
    if [ -d "$1/tests/engines/node_modules" ]; then
        node "$(dirname "$0")/web_engines.mjs" firefox "$1" "$2/jk-klopny-obvod.html"
        sh "$(dirname "$0")/../tests/private-x.sh" 1280x1024x24 dbus-run-session -- \
            node "$(dirname "$0")/web_engines.mjs" webkit "$1" "$2/jk-klopny-obvod.html"
    fi
fi
sh "$(dirname "$0")/../tests/private-x.sh" 1024x768x24 \
    "$bin/startup" "$bin/jk-klopny-obvod-probe" "$bin/startup-floor" 21
