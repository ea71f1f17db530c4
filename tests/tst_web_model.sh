#!/bin/sh
# The model compiled to WebAssembly and run under node against the native
# model: every one of the 2,048 records through each of the four operations.
#   tst_web_model.sh NATIVE_MODELCHECK WASM_MODELCHECK_JS
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" >"$work/native"
node "$2" >"$work/wasm"
[ "$(wc -l <"$work/native")" -eq 2048 ] || { echo "FAIL: the native model printed no full table" >&2; exit 1; }
if ! cmp "$work/native" "$work/wasm"; then
    diff "$work/native" "$work/wasm" | head -n 10 >&2
    exit 1
fi
echo "wasm and native models agree on all 2048 records x 4 operations"
