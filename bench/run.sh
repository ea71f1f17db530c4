#!/bin/sh
# Runs every benchmark: the operations, a whole press and a step of the race
# offscreen, the web page's size by part and its speed in headless Chromium,
# Firefox and WebKit when it was built, and the start-up against its floors
# under a private Xvfb: time and peak memory, then the instructions to the
# first frame.
#   bench/run.sh BUILD_DIR [WEB_BUILD_DIR]
set -eu
bin=$1/bin
"$bin/bench_press" --benchmark_min_time=0.2
# A step of the race beside the flip-flop in instructions, alone and repainted.
/usr/bin/python3 "$(dirname "$0")/racestep.py" "$bin/bench_press"
if [ -n "${2:-}" ]; then
    /usr/bin/python3 "$(dirname "$0")/web.py" "$2/jk-klopny-obvod.html"
    # Firefox and WebKit, with the drivers the page's tests installed.
    if [ -d "$1/tests/engines/node_modules" ]; then
        node "$(dirname "$0")/web_engines.mjs" firefox "$1" "$2/jk-klopny-obvod.html"
        sh "$(dirname "$0")/../tests/private-x.sh" 1280x1024x24 dbus-run-session -- \
            node "$(dirname "$0")/web_engines.mjs" webkit "$1" "$2/jk-klopny-obvod.html"
    fi
fi
# A runtime folder of the programs' own, as a desktop session gives them.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
sh "$(dirname "$0")/../tests/private-x.sh" 1024x768x24 \
    "$bin/startup" "$bin/jk-klopny-obvod-probe" "$bin/startup-floor" 21
sh "$(dirname "$0")/../tests/private-x.sh" 1024x768x24 \
    /usr/bin/python3 "$(dirname "$0")/instructions.py" "$bin/jk-klopny-obvod-probe" "$bin/startup-floor"
