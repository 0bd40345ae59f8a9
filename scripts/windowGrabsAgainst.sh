#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Grabs the window of an earlier commit and of this tree in the same states (tests/windowStates.cpp),
# on the offscreen platform and on a virtual X server, in the desktop's language (LANG=ja_JP.UTF-8
# scripts/windowGrabsAgainst.sh COMMIT for Japanese), and says how many pixels of each grab
# differ: a change that should leave the window as it was must show 0 everywhere. Exits 1 when any
# pixel differs. The grabs stay in build-against/grabs/ to be looked at.
#
#   scripts/windowGrabsAgainst.sh COMMIT
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 1 ]; then
    echo "usage: $0 COMMIT" >&2
    exit 2
fi
scripts/deps.sh test
commit=$(git rev-parse --verify "$1^{commit}")
old=build-against/${commit:0:12}
if [ ! -e "$old/CMakeLists.txt" ]; then
    mkdir -p build-against
    git worktree add --detach "$old" "$commit" >/dev/null 2>&1
fi
# The earlier commit is driven by this tree's program, which reaches the window by its widgets'
# names alone, so that both go through the same states; it may not have the program at all.
cp tests/windowStates.cpp "$old/tests/"
if ! grep -q windowStates "$old/tests/CMakeLists.txt"; then
    printf '\nqt_add_executable(windowStates windowStates.cpp)\n%s\n' \
        'target_link_libraries(windowStates PRIVATE pickwellTestSupport)' >>"$old/tests/CMakeLists.txt"
fi
# A folder configured before the program was added must be generated again to know it.
build() {
    [ -f "$1/build/CMakeCache.txt" ] && cmake "$1/build" >/dev/null
    (cd "$1" && scripts/build.sh build --target windowStates >/dev/null)
}
build "$old"
build .

grabs=build-against/grabs
rm -rf "$grabs"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
status=0
for platform in offscreen xcb; do
    run=(env QT_QPA_PLATFORM=$platform)
    [ $platform = xcb ] && run=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}")
    "${run[@]}" PICKWELL_GRABS="$grabs/before-$platform" "$old/build/tests/windowStates"
    echo "$platform:"
    "${run[@]}" PICKWELL_GRABS="$grabs/after-$platform" PICKWELL_GRABS_AGAINST="$grabs/before-$platform" \
        build/tests/windowStates || status=1
done
exit $status
