#!/bin/sh
# Runs a command on an X server of its own: a screen of SCREEN (width x
# height x depth) at 96 dpi, ended when the command ends. The server picks a
# free display itself and says which once it takes connections, so two runs
# side by side never race for one. It does not reset when its last client
# leaves (the accessibility bus's launcher does, early), which would refuse a
# program connecting meanwhile.
#   tests/private-x.sh SCREEN COMMAND [ARGUMENT...]
set -eu
screen=$1
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -dpi 96 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null || true; wait $xpid 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
i=0
until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
    if ! kill -0 $xpid 2>/dev/null || [ $i -ge 200 ]; then
        echo "private-x.sh: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    i=$((i + 1))
    sleep 0.05
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
"$@"
