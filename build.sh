#!/bin/sh
# Sets up a Debian 12 machine, builds, and then runs the program or its tests.
#   ./build.sh run      install what is missing, build, start the window
#   ./build.sh web      install what is missing, build the web page and its SCORM package, print their paths
#   ./build.sh check    install what is missing, build, run the quick tests
#   ./build.sh test     install what is missing, build both, run every test
#   ./build.sh package  install what is missing, build, make the .deb in build/
#   ./build.sh bench    install what is missing, build both, run the benchmarks
# Only missing packages are installed, with sudo when not run as root.
set -eu
cd "$(dirname "$0")"

action=${1:-run}
case $action in
run | web | check | test | package | bench) ;;
*) echo "usage: $0 run|web|check|test|package|bench" >&2; exit 2 ;;
esac

# Compiler and build tools, Qt 6, the fonts built into the programs and the
# tools that subset them, the icon renderer and the packaging tools; Qt SVG
# writes the exported drawings; Qt's translation tools compile the Slovak and
# English catalogues, and Qt's own catalogues translate its dialogs; libxcb's
# header asks X11 whether a clipboard manager keeps a copied link.
desktop="g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core fonttools librsvg2-bin dpkg-dev file libxcb1-dev"
# Emscripten, the label font to embed in the page and the tools that subset
# it, and the minifier of its script; Python's own lzma packs the page.
web="cmake ninja-build emscripten fonts-liberation2 fonttools python3-brotli terser"
# The X server and the tools that drive, read and photograph the real windows,
# and the accessibility bus a screen reader reads them through.
x11="xvfb xauth xdotool x11-apps x11-utils imagemagick at-spi2-core dbus python3-pyatspi"
# What the other tests and the benchmarks use: the benchmark library and
# valgrind, whose callgrind counts the start's instructions, the
# validators of the menu entry, metainfo and manual pages, clang-tidy, the
# three browser engines the page is tested in with their drivers and what
# reads their screenshots, the PDF renderer that checks a printed page, and
# clang with libFuzzer, which fuzzes the options of a link.
checks="libbenchmark-dev valgrind desktop-file-utils appstream groff-base debootstrap
    clang-tidy chromium chromium-driver python3-selenium python3-pil firefox-esr webkit2gtk-driver
    poppler-utils clang-14 libclang-rt-14-dev"
case $action in
run | package) packages=$desktop ;;
web) packages=$web ;;
check) packages="$desktop $x11" ;;
test | bench) packages="$desktop $web $x11 $checks" ;;
esac

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing="$missing $package"
done
# npm installs the pinned driver of Firefox; a Node.js from elsewhere may
# bring its own npm, which Debian's package would conflict with.
case $action in
test) command -v npm >/dev/null 2>&1 || missing="$missing npm" ;;
esac
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=""
    elif command -v sudo >/dev/null 2>&1; then
        as_root="sudo"
    else
        echo "$0: installing$missing needs root: run it as root or install sudo." >&2
        exit 1
    fi
    echo "Installing:$missing"
    $as_root apt-get update -q
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

build_web() {
    # The preset gives Emscripten's JavaScript tools Debian's node modules
    # (acorn), even where another node comes first on PATH.
    cmake --preset web >/dev/null
    cmake --build --preset web --parallel "$(nproc)"
}

if [ "$action" = web ]; then
    build_web
    echo "The page: $PWD/build-web/jk-klopny-obvod.html"
    echo "The page for a learning platform (SCORM 1.2): $PWD/build-web/jk-klopny-obvod-scorm.zip"
    exit 0
fi

# Everything CI builds for the tests and benchmarks, the programs and their
# tests otherwise.
preset=dev
if [ "$action" = test ] || [ "$action" = bench ]; then
    build_web
    preset=ci
fi
cmake --preset $preset >/dev/null
cmake --build --preset $preset --parallel "$(nproc)"

if [ "$action" = check ]; then
    # The tiers that take seconds: the soaks, the page, clang-tidy and the
    # package are left to ./build.sh test.
    exec ctest --preset quick --parallel "$(nproc)"
fi
if [ "$action" = test ]; then
    ctest --preset all --parallel "$(nproc)"
    # The options of a link under libFuzzer for half a minute, from its seeds.
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --parallel "$(nproc)"
    ctest --preset fuzz
    # Once more with AddressSanitizer, LeakSanitizer and UBSan watching.
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize --parallel "$(nproc)"
    exec ctest --preset sanitize --parallel "$(nproc)"
fi
if [ "$action" = bench ]; then
    exec sh bench/run.sh build build-web
fi
if [ "$action" = package ]; then
    cd build && exec cpack -G DEB
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on: run $0 run in a desktop session as your own user (sudo is used only to install), or install xvfb and run: xvfb-run build/bin/jk-klopny-obvod" >&2
    exit 1
fi
exec build/bin/jk-klopny-obvod
