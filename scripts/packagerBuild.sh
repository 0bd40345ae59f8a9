#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and installs Pickwell as a distribution's packager would, with the tests turned off, in
# a folder of its own (build-packager/), and fails if the configuration looked for anything that
# only the tests need: a packager's machine has the program's build dependencies and nothing more.
# Usage: scripts/packagerBuild.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
dir=build-packager
rm -rf "$dir"
mkdir -p "$dir"
log=$dir/build.log
{
    cmake -S . -B "$dir" -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON &&
        cmake --build "$dir" -j"$(nproc)" &&
        DESTDIR="$PWD/$dir/root" cmake --install "$dir" --prefix /usr
} >"$log" 2>&1 || {
    cat "$log" >&2
    echo "The build with -DBUILD_TESTING=OFF failed" >&2
    exit 1
}
# What the tests look for at configure time, by the cache entries it leaves: the list that the
# tests' own configure writes (tests/CMakeLists.txt), before it says what is missing, so that it
# is written here too, where the tests' tools need not be installed.
reference=$dir/withTests
cmake -S . -B "$reference" -DBUILD_TESTING=ON -DPICKWELL_TOOLS=OFF >"$dir/withTests.log" 2>&1 || true
list=$reference/tests/lookedFor.txt
[ -s "$list" ] || {
    cat "$dir/withTests.log" >&2
    echo "The configure with the tests on wrote no list of what they look for ($list)" >&2
    exit 1
}
looked=()
while read -r entry; do
    # Each name a real entry of the tests' configure, so that a misspelt one cannot pass unseen.
    grep -q "^$entry:" "$reference/CMakeCache.txt" || {
        echo "The tests' list names $entry, which their configure left in no cache entry" >&2
        exit 1
    }
    if grep -q "^$entry:" "$dir/CMakeCache.txt"; then
        looked+=("$(grep "^$entry:" "$dir/CMakeCache.txt")")
    fi
done <"$list"
if ((${#looked[@]})); then
    echo "The build with -DBUILD_TESTING=OFF still looked for what only the tests need:" >&2
    printf '%s\n' "${looked[@]}" >&2
    exit 1
fi
for file in usr/bin/pickwell usr/libexec/pickwell/pickwell-print usr/libexec/pickwell/pickwell-speak \
    usr/share/applications/org.pickwell.pickwell.desktop usr/share/man/man1/pickwell.1.gz; do
    [ -e "$dir/root/$file" ] || {
        echo "The build with -DBUILD_TESTING=OFF installed no $file" >&2
        exit 1
    }
done
checked=$(wc -l <"$list")
echo "built and installed with -DBUILD_TESTING=OFF, into $dir/root, with none of the $checked cache entries that the tests leave"
