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
# What the tests look for at configure time, by the cache entries it leaves.
looked=$(grep -E '^(Qt6Test_DIR|Python3_EXECUTABLE|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|XVFB_RUN|DBUS_RUN_SESSION|SYSTEM_PYTHON3|REUSE)[:=]' \
    "$dir/CMakeCache.txt" || true)
if [ -n "$looked" ]; then
    echo "The build with -DBUILD_TESTING=OFF still looked for what only the tests need:" >&2
    echo "$looked" >&2
    exit 1
fi
for file in usr/bin/pickwell usr/share/applications/org.pickwell.pickwell.desktop \
    usr/share/man/man1/pickwell.1.gz; do
    [ -e "$dir/root/$file" ] || {
        echo "The build with -DBUILD_TESTING=OFF installed no $file" >&2
        exit 1
    }
done
echo "built and installed with -DBUILD_TESTING=OFF, into $dir/root, with nothing of the tests"
