#!/bin/sh
# By hand, not in the test run: what the orca screen reader says while T is
# pressed twice with Space. Speech stays off (no speech server); every
# utterance is in orca's debug log, whose spoken lines this prints.
#   tests/orca_check.sh build/bin
# Installs orca first when it is missing, with sudo when not run as root.
set -eu
if ! command -v orca >/dev/null; then
    as_root=$([ "$(id -u)" = 0 ] || echo sudo)
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends orca
fi
bin=$(cd "$1" && pwd)
if [ -z "${ORCA_CHECK_DISPLAY:-}" ]; then
    ORCA_CHECK_DISPLAY=private exec sh "$(dirname "$0")/private-x.sh" 1280x1024x24 sh "$0" "$@"
fi
HOME="$(mktemp -d)"
export HOME
trap 'rm -rf "$HOME"' EXIT
log=$HOME/orca.log
export bin log
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin/jk-klopny-obvod" >/dev/null 2>&1 &
    app=$!
    sleep 2
    orca --replace --debug-file="$log" >/dev/null 2>&1 &
    orca=$!
    sleep 6
    window=$(xdotool search --onlyvisible --name "J-K klopn" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 600)) $((Y + 400)) click 1   # bare ground: into the window
    sleep 1
    xdotool key Tab
    sleep 2
    xdotool key space
    sleep 2
    xdotool key space
    sleep 5
    orca --quit >/dev/null 2>&1 || true
    sleep 2
    kill $orca $app 2>/dev/null || true
' >/dev/null 2>&1
grep "SPEECH OUTPUT" "$log" | sed "s/^[0-9:.]* - SPEECH OUTPUT: //; s/{.*//"
