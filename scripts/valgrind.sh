#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test program of a build folder under Valgrind's memcheck. A memory error, or a leak
# that Valgrind is sure of ("definitely lost"), fails the run; suppressions in tests/valgrind.supp
# cover only what is proven to start inside Qt or the system's libraries.
set -euo pipefail
dir=$1
export QT_QPA_PLATFORM=offscreen
# Regular expressions compiled to machine code at run time read in whole vector words past the end
# of their strings and leave memcheck no symbols to tell them by; interpreted, they are clean.
export QT_ENABLE_REGEXP_JIT=0
# The random-event test is slowed down some fifty times under memcheck; a shorter run still walks
# every kind of event.
export PICKWELL_EVENTS=${PICKWELL_EVENTS:-3000}
failed=()
for test in "$dir"/tests/tst_*; do
    [ -f "$test" ] && [ -x "$test" ] || continue
    name=$(basename "$test")
    echo "== $name"
    if ! valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
        --show-leak-kinds=definite --error-exitcode=99 --suppressions=tests/valgrind.supp \
        --num-callers=30 -q "$test" -silent; then
        failed+=("$name")
    fi
done
if ((${#failed[@]})); then
    echo "Failed under memcheck: ${failed[*]}" >&2
    exit 1
fi
echo "Every test ran clean under memcheck."
