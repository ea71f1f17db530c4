#!/bin/sh
# Runs every benchmark: the operations and a whole press offscreen, the
# start-up against the floor under a private Xvfb, and the web page in
# headless Chromium when it was built.
#   bench/run.sh BUILD_DIR [WEB_BUILD_DIR]
set -eu
bin=$1/bin
"$bin/bench_press" --benchmark_min_time=0.2
if [ -n "${2:-}" ]; then
    /usr/bin/python3 "$(dirname "$0")/web.py" "$2/jk-klopny-obvod.html"
fi
n=95
while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; wait 2>/dev/null' EXIT
export DISPLAY=:$n
i=0
until xdotool getmouselocation >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }; sleep 0.1
done
"$bin/startup" "$bin/jk-klopny-obvod-probe" "$bin/startup-floor" 21
