#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program and its workers load their libraries from the system's folders alone: none of them,
# as built or as installed, carries a search path that is empty or relative (an empty entry is the
# folder the program happens to run in), nor one outside the package's own folders.
# Usage: checkLibraryPaths.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
root=$2
rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
failures=0
check() {
    local binary=$1 paths entry
    [ -f "$binary" ] || { echo "FAIL: $binary is missing"; failures=$((failures + 1)); return; }
    paths=$(readelf -d "$binary" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    [ -z "$paths" ] && return
    # Each entry must be an absolute folder of the package's own; an empty one is the current
    # folder.
    IFS=: read -r -a entries <<<"$paths:"
    for entry in "${entries[@]}"; do
        case "$entry" in
        /usr/lib/pickwell* | /usr/libexec/pickwell*) ;;
        *)
            echo "FAIL: $binary searches \"$entry\" for its libraries (RUNPATH [$paths])"
            failures=$((failures + 1))
            return
            ;;
        esac
    done
}
for binary in "$build/pickwell" "$build/pickwell-print" "$build/pickwell-speak" \
    "$root/usr/bin/pickwell" "$root/usr/libexec/pickwell/pickwell-print" \
    "$root/usr/libexec/pickwell/pickwell-speak"; do
    check "$binary"
done
((failures == 0)) && echo "no binary searches a folder of its own for its libraries"
exit $((failures > 0))
