#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/build.sh never builds from a folder that a failed or different configure left behind:
# after a configure that failed (the compiler hidden, as a missing package would make it fail),
# after another script's options and after a configure by hand, the next build configures again
# and builds; asked the same twice, it only builds.
# Usage: configureAgain.sh <source folder> <work folder>
set -euo pipefail
source=$1
dir=$2/folder
cd "$source"
rm -rf "$dir"
mkdir -p "$2"
log=$2/configureAgain.log

fail() {
    cat "$log" >&2
    echo "FAIL: $*" >&2
    exit 1
}
build() {
    scripts/build.sh "$dir" --target modColour -DBUILD_TESTING=OFF -DPICKWELL_TOOLS=OFF "$@" \
        >"$log" 2>&1
}
cached() {
    grep -qx "$1" "$dir/CMakeCache.txt" || fail "the cache does not hold $1"
}
configured() {
    grep -q '^-- Generating done' "$log" || fail "$1: it did not configure again"
}

# A first configure that fails leaves a cache, but no build system, behind.
CXX=/nonexistent/c++ build && fail "the configure with the compiler hidden did not fail"
[ -f "$dir/CMakeCache.txt" ] || fail "the failed configure left no cache to try the next build on"
build || fail "the build after a failed configure failed"
configured "after a failed configure"
[ -f "$dir/libmodColour.a" ] || fail "nothing was built after a failed configure"

build || fail "the same build again failed"
! grep -q '^-- Configuring' "$log" || fail "the same options configured again"

# Another script's options.
build -DCMAKE_BUILD_TYPE=Debug || fail "the build with other options failed"
configured "with other options"
cached CMAKE_BUILD_TYPE:STRING=Debug

# A configure that fails after one that worked: its Makefile is still there.
CXX=/nonexistent/c++ build -DCMAKE_BUILD_TYPE=Release &&
    fail "the configure with the compiler hidden did not fail"
build -DCMAKE_BUILD_TYPE=Release || fail "the build after a second failed configure failed"
configured "after a configure that failed over a working one"
cached CMAKE_BUILD_TYPE:STRING=Release

# A configure by hand that the script's options do not match.
cmake -S . -B "$dir" -DPICKWELL_SANITIZE=ON >"$log" 2>&1 || fail "the configure by hand failed"
build -DCMAKE_BUILD_TYPE=Release || fail "the build after a configure by hand failed"
configured "after a configure by hand"
cached PICKWELL_SANITIZE:BOOL=OFF
cached CMAKE_COMPILE_WARNING_AS_ERROR:UNINITIALIZED=ON

rm -rf "$dir"
echo "every build configured again when it had to, and only then"
