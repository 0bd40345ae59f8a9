#!/usr/bin/env bash
# Configures (once) and builds a build folder incrementally.
# Usage: scripts/build.sh <folder> [cmake options...]
set -euo pipefail
dir=$1
shift
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$dir" -j"$(nproc)"
