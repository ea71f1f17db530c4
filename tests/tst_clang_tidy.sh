#!/bin/sh
# clang-tidy over the sources of the program and its tests, with the checks of .clang-tidy;
# any finding fails.
#   tst_clang_tidy.sh SOURCE_DIR BUILD_DIR
set -eu
source=$1 build=$2
cd "$source"
files=$(ls model/*.cpp scene/*.cpp diagram/*.cpp app/*.cpp nand/*.cpp bench/*.cpp tests/*.cpp)
# Two at a time, on a machine of two cores.
echo "$files" | xargs -n 1 -P 2 clang-tidy -p "$build" --quiet 2>&1 | grep -v "warnings generated" >"$build/clang-tidy.log" || true
if grep -qE "(warning|error):" "$build/clang-tidy.log"; then
    cat "$build/clang-tidy.log"
    exit 1
fi
echo "clang-tidy: nothing found in $(echo "$files" | wc -w) files"
