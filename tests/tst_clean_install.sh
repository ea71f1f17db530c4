#!/bin/sh
# Installs the Debian package with apt on a clean Debian 12 root made by
# debootstrap, as a teacher would on a fresh machine, and starts it there.
# The base system is kept in the build folder, so later runs only unpack it.
#   tst_clean_install.sh BUILD_DIR
# Skips (77) when not root, or when the Debian mirror cannot be reached
# outside CI.
set -eu
build=$(cd "$1" && pwd)
mirror=http://deb.debian.org/debian
base=$build/clean-root/bookworm-minbase.tar
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "making a Debian root needs root"
work=$(mktemp -d)
root=$work/root
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if [ ! -f "$base" ]; then
    mkdir -p "$(dirname "$base")"
    if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
        tail -n 5 "$work/debootstrap.log"
        [ "${CI:-}" = true ] || skip "no Debian 12 base system from $mirror"
        fail "debootstrap"
    fi
    tar -C "$root" -cf "$base.part" . && mv "$base.part" "$base"
else
    mkdir "$root" && tar -C "$root" -xf "$base"
fi

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
cp "$deb" "$root/tmp/"
mount -t proc proc "$root/proc"
chroot "$root" sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb")" \
    >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log"; fail "apt install of the package"; }

for exe in jk-klopny-obvod nand; do
    chroot "$root" sh -c "command -v $exe" >/dev/null || fail "$exe is not on PATH"
done
[ -f "$root/usr/share/applications/cz.logickeobvody.jk_klopny_obvod.desktop" ] || fail "no menu entry"
for exe in jk-klopny-obvod nand; do
    [ -f "$root/usr/share/man/man1/$exe.1.gz" ] || fail "no manual page for $exe"
    # Answers without a display, as from a text console.
    version=$(chroot "$root" env -u DISPLAY "$exe" --version) || fail "$exe --version"
    [ "$version" = "$("$build/bin/$exe" --version)" ] || fail "$exe --version says: $version"
done
# Both windows open and keep running until stopped.
for exe in jk-klopny-obvod nand; do
    status=0
    chroot "$root" env QT_QPA_PLATFORM=offscreen timeout 3 "$exe" >"$work/$exe.log" 2>&1 || status=$?
    [ $status -eq 124 ] || { cat "$work/$exe.log"; fail "$exe ended with $status instead of running"; }
done
echo "clean install test passed: $(basename "$deb") installs and runs on a fresh Debian 12 root"
