#!/bin/sh
# Installs the built tree and builds the Debian package, then checks what a
# teacher's machine would get: both programs side by side, the menu entry,
# the icons and the description, valid, and dependencies that cover every
# shared library the programs load.
#   tst_package.sh BUILD_DIR
set -eu
build=$1
id=cz.logickeobvody.jk_klopny_obvod
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/install" cmake --install "$build" --prefix /usr >/dev/null
usr=$work/install/usr
for file in bin/jk-klopny-obvod bin/nand share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/jk-klopny-obvod/copyright share/man/man1/jk-klopny-obvod.1.gz share/man/man1/nand.1.gz; do
    [ -f "$usr/$file" ] || fail "the install has no $file"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(identify -format '%wx%h' "$png")" = "${size}x$size" ] || fail "icon $png is not $size pixels"
done
for page in jk-klopny-obvod nand; do
    # Renders without a warning from groff.
    warnings=$(zcat "$usr/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
grep -q "SIL Open Font License" "$usr/share/doc/jk-klopny-obvod/copyright" || fail "copyright lacks the fonts' licence"
desktop-file-validate "$usr/share/applications/$id.desktop" | grep -v ': hint:' && fail "menu entry"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" ||
    { cat "$work/as.log"; fail "metainfo"; }

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
dpkg-deb -x "$deb" "$work/root"
(cd "$work/install" && find . -type f | sort) >"$work/installed"
(cd "$work/root" && find . -type f | sort) >"$work/packaged"
cmp -s "$work/installed" "$work/packaged" || { diff "$work/installed" "$work/packaged"; fail "package differs from the install"; }

# Printing and SVG come from a plugin of the program's own, beside the
# programs where they look for it.
plugin=$(cd "$work/root/usr" && find lib -name libjk-paper.so)
[ -n "$plugin" ] || fail "the package has no libjk-paper.so"
# Where the program looks, from its folder: a string of Qt's, in UTF-16.
looked=$(strings -el "$work/root/usr/bin/jk-klopny-obvod" | grep 'libjk-paper\.so$')
[ -f "$work/root/usr/bin/$looked" ] || fail "the program looks for its plugin at $looked, which the package lacks"

depends=$(dpkg-deb -f "$deb" Depends)
for exe in bin/jk-klopny-obvod bin/nand "$plugin"; do
    ldd "$work/root/usr/$exe" >"$work/ldd"
    grep -q "not found" "$work/ldd" && { cat "$work/ldd"; fail "$exe needs a library nobody provides"; }
    for lib in $(awk '$3 ~ /^\// { print $3 }' "$work/ldd"); do
        real=$(readlink -f "$lib")
        owner=$(dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}" 2>/dev/null || true)
        package=${owner%%:*}
        [ -n "$package" ] || continue
        # Libraries pulled in by Qt itself are Qt's dependencies, not ours.
        case $(basename "$real") in
        libQt6Widgets* | libQt6Gui* | libQt6Core* | libQt6Svg* | libQt6PrintSupport* | libstdc++* | libgcc_s* | libc.so* | libm.so*)
            echo "$depends" | grep -q "$package" || fail "$package ($lib) is not in Depends: $depends" ;;
        esac
    done
done
echo "$depends" | grep -q "libqt6widgets6" || fail "Depends lacks Qt Widgets: $depends"
echo "package test passed: $(basename "$deb"), Depends: $depends"
