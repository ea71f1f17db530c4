#!/bin/sh
# The real program in a real X server: real clicks through xdotool, real
# screenshots, and a stand-in "nand" first on PATH, counted as it runs.
# Every wait is for what the program shows, a try at a time, never for a
# length of time.
#   tests/private-x.sh 1024x768x24 tst_e2e.sh BIN_DIR
set -eu
bin=$1
work=$(mktemp -d)
app=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -n "${DISPLAY:-}" ] || fail "no X server: run under tests/private-x.sh"

# A copy of the program with no "nand" beside it, so PATH is searched.
mkdir "$work/app" "$work/path"
cp "$bin/jk-klopny-obvod" "$work/app/"
# It runs until the program ends, as the real one does: a start is counted
# the moment the program has made it, however long the stand-in takes.
printf '#!/bin/sh\nwhile kill -0 "$JK_STARTED_BY" 2>/dev/null; do sleep 0.1; done\n' >"$work/path/nand"
chmod +x "$work/path/nand"
PATH="$work/path:$PATH" "$work/app/jk-klopny-obvod" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name 'J-K klopn' | head -n 1) ||
    fail "the window did not appear within 10 s"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y
# The window has its icon though the program is not installed.
for i in $(seq 50); do
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)' && break
    [ "$i" -lt 50 ] || fail "the window has no icon"
    sleep 0.1
done

shot() { xwd -root -silent | convert xwd:- "$work/$1.png"; }
# The colour of the client pixel X,Y in screenshot NAME, as "R,G,B".
pixel() {
    convert "$work/$1.png" -format \
        "%[fx:int(255*p{$(($2 + left)),$(($3 + top))}.r)],%[fx:int(255*p{$(($2 + left)),$(($3 + top))}.g)],%[fx:int(255*p{$(($2 + left)),$(($3 + top))}.b)]" info:
}
crop() { convert "$work/$1.png" -crop "$4x$5+$(($2 + left))+$(($3 + top))" +repage "$work/$1-$6.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }
click() { xdotool mousemove $(($1 + left)) $(($2 + top)) click 1; }
# Waits until client pixel X,Y shows COLOUR, taking a screenshot NAME each try.
await() {
    tries=0
    while shot "$1"; [ "$(pixel "$1" "$2" "$3")" != "$4" ]; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || fail "$5: pixel $2,$3 is $(pixel "$1" "$2" "$3"), not $4"
        sleep 0.1
    done
}
# Waits until client box X,Y W×H looks as it does in crop REF of an earlier
# screenshot, taking a screenshot NAME each try.
await_box() {
    tries=0
    while shot "$1"; crop "$1" "$2" "$3" "$4" "$5" box; ! same "$1-box" "$6"; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || fail "$7: the box at $2,$3 does not look as $6 does"
        sleep 0.1
    done
}
starts() { pgrep -c -f -- "$work/path/nand" || true; }
red=255,0,0 green=0,128,0 black=0,0,0 grey=212,208,200

await start 150 200 $green "the clock wire at start"
[ "$(pixel start 150 202)" = $grey ] || fail "the clock's red overlay shows at start"
crop start 648 144 11 20 q
crop start 648 240 11 20 qbar

click 112 200 # Button3: T rises
await clock-high 150 202 $red "the clock's red overlay after T rises"
click 112 200 # T falls: Q becomes 1
await clock-low 150 202 $grey "the clock's red overlay after T falls"
crop clock-low 648 144 11 20 q
same start-q clock-low-q && fail "the Q readout did not change"
same clock-low-q start-qbar || fail "Q shows another picture than the 1 beside Q̄ did"

# The top switch's timer runs out the start-up second, and a press within it
# keeps that second: a first nulování ends its lever's second whenever that
# is, and the next press has a whole one.
click 384 64 # Button2: nulování, Q back to 0
await_box nulled 648 144 11 20 start-q "Q after nulování"
await first-reopened 337 60 $black "the open lever after the first nulování"
click 384 64 # nulování again
await closed 349 60 $black "the closed lever right after the press"
[ "$(pixel closed 337 60)" = $grey ] || fail "the open lever still shows while closed"
await reopened 337 60 $black "the open lever after its second"
[ "$(pixel reopened 349 60)" = $grey ] || fail "the closed lever still shows after its second"

click 300 130 # gate Image2
tries=0
until [ "$(starts)" = 1 ]; do
    tries=$((tries + 1)); [ $tries -lt 50 ] || fail "nand was not started by a gate click"; sleep 0.1
done
click 320 265 # the bubble Image4 over the edge of Image3
xdotool mousemove $((535 + left)) $((150 + top)) click --repeat 2 --delay 80 1 # double click on Image68
tries=0
until [ "$(starts)" = 2 ]; do
    tries=$((tries + 1)); [ $tries -lt 50 ] || fail "nand was not started by a double click"; sleep 0.1
done

# The right-click menu opens the timing diagram, the menu key the trace; no
# gate handler runs.
# The titles are matched by their ASCII letters: outside a UTF-8 locale
# xdotool sees the accented ones as something else.
# One search at a time: a menu closing while xdotool looks at it ends that
# search with BadWindow, so a single --sync search may fail for no fault.
appears() {
    tries=0
    until xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -q .; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || fail "the window \"$2\" did not appear"
        sleep 0.1
    done
}
# Waits until the program shows N windows, the menu being one.
windows() {
    tries=0
    until [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -ge "$1" ]; do
        tries=$((tries + 1)); [ $tries -lt 100 ] || fail "$2 did not open"; sleep 0.1
    done
}
xdotool mousemove $((300 + left)) $((130 + top)) click 3 # right click on gate Image2
windows 2 "the menu"
# The program took the clicks in order: a start they made is counted now.
[ "$(starts)" = 2 ] || fail "nand started $(starts) times for two gate clicks"
xdotool key Down Down Down Return # past "Zvětšení" and "Zobrazení"
appears 'asov.*pr.*b.*h' 'Časový průběh'
xdotool windowfocus --sync "$window" key Menu
windows 3 "the menu, beside the timing diagram,"
xdotool key Down Down Down Down Return
appears 'Krokov' 'Krokování'
[ "$(starts)" = 2 ] || fail "a right click started nand"
kill -0 "$app" 2>/dev/null || fail "the program ended"
echo "end-to-end test passed"
