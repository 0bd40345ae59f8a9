#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of a build folder under Valgrind's memcheck, through CTest (ctest -T memcheck),
# so that each runs as in the suite: with its own environment, its fixtures and its locks. Those
# labelled memcheck are those whose command is a test program of the build (tests/CMakeLists.txt);
# the print worker has its own test under memcheck in the suite (printWorker_valgrind). A memory
# error, or a leak that Valgrind is sure of ("definitely lost"), fails the test that made it
# (the options and suppressions are in the top CMakeLists.txt and tests/valgrind.supp); each
# failing test's report is printed.
# Usage: scripts/valgrind.sh BUILD_DIR
set -euo pipefail
dir=$1
# Regular expressions compiled to machine code at run time read in whole vector words past the end
# of their strings and leave memcheck no symbols to tell them by; interpreted, they are clean.
export QT_ENABLE_REGEXP_JIT=0
# The random-event test is slowed down some fifty times under memcheck; a shorter run still walks
# every kind of event.
export PICKWELL_EVENTS=${PICKWELL_EVENTS:-3000}
reports=$dir/Testing/Temporary
rm -f "$reports"/MemoryChecker.*.log
status=0
ctest --test-dir "$dir" -T memcheck -L memcheck --output-on-failure -j"$(nproc)" || status=$?
# Valgrind's report of each test it failed, which CTest keeps apart from the test's own output.
for log in "$reports"/MemoryChecker.*.log; do
    [ -s "$log" ] || continue
    if grep -q -e 'ERROR SUMMARY: [1-9]' -e 'definitely lost: [1-9]' "$log"; then
        echo "== memcheck's report, $log:"
        cat "$log"
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    echo "Failed under memcheck (see above)" >&2
    exit 1
fi
echo "Every test labelled memcheck ran clean under memcheck."
