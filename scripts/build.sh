#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder when it needs it, and builds it incrementally.
# Usage: scripts/build.sh <folder> [--target <target>] [-DNAME=VALUE...]
#
# Each folder is built with every option below pinned, to the default here unless the caller
# names another value. It is configured again, from an empty cache, whenever its last configure
# did not end well or the cache holds another value for one of them: a configure that failed (a package missing, say) leaves a
# cache behind that would otherwise keep the failure, and a folder configured by another script
# or by hand would otherwise build what that one asked for. Asked the same again, it only builds.
set -euo pipefail
dir=$1
shift
target=()
if [ "${1:-}" = --target ]; then
    target=(--target "$2")
    shift 2
fi
# Every build of the scripts treats a compiler warning as an error.
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON
    -DPICKWELL_SANITIZE=OFF -DPICKWELL_TOOLS=ON -DPICKWELL_BENCH=OFF)
for asked in "$@"; do
    [[ $asked =~ ^-D([A-Za-z0-9_]+)= ]] || {
        echo "scripts/build.sh: not an option of the form -DNAME=VALUE: $asked" >&2
        exit 2
    }
    name=${BASH_REMATCH[1]}
    kept=()
    for option in "${options[@]}"; do
        [[ $option == "-D$name="* ]] || kept+=("$option")
    done
    options=("${kept[@]}" "$asked")
done

# Written once a configure has generated the folder, removed before the next one starts.
stamp=$dir/pickwell-configured
needsConfigure() {
    [ -f "$stamp" ] && [ -f "$dir/CMakeCache.txt" ] || return 0
    [ "$(cat "$stamp")" = "${options[*]}" ] || return 0
    local option name value
    for option in "${options[@]}"; do
        [[ $option =~ ^-D([A-Za-z0-9_]+)=(.*)$ ]]
        name=${BASH_REMATCH[1]}
        value=${BASH_REMATCH[2]}
        grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
            -e "$name:PATH=$value" -e "$name:FILEPATH=$value" "$dir/CMakeCache.txt" || return 0
    done
    return 1
}

if needsConfigure; then
    mkdir -p "$dir"
    rm -f "$stamp"
    fresh=()
    [ -f "$dir/CMakeCache.txt" ] && fresh=(--fresh)
    cmake -S . -B "$dir" "${fresh[@]}" "${options[@]}"
    printf '%s' "${options[*]}" >"$stamp"
fi
cmake --build "$dir" -j"$(nproc)" "${target[@]}"
