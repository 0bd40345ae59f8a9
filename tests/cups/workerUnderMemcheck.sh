#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The print worker under Valgrind's memcheck, on its main ways: a page printed, a page for a
# server that refuses the connection, and a page for a server without a printer. Any memory
# error or definite leak fails it, and so does an outcome other than the one expected.
# Usage: workerUnderMemcheck.sh VALGRIND SUPPRESSIONS WORKER
set -euo pipefail
valgrind=$1
suppressions=$2
worker=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap '"$here/cupsFixture.sh" stop "$work/cups"; rm -rf "$work"' EXIT
"$here/cupsFixture.sh" start "$work/cups"
printf '%%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%%%EOF\n' >"$work/page.pdf"

expect() {
    local status=0 got
    CUPS_SERVER=$1 "$valgrind" --tool=memcheck --error-exitcode=99 --leak-check=full \
        --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=30 \
        --suppressions="$suppressions" -q "$worker" 8000 <"$work/page.pdf" >"$work/said" ||
        status=$?
    [ "$status" -eq 0 ] || {
        echo "FAIL: with CUPS_SERVER=$1 the worker ended with status $status" >&2
        exit 1
    }
    got=$(grep '^outcome' "$work/said" || true)
    [[ $got == "outcome	$2"* ]] || {
        echo "FAIL: with CUPS_SERVER=$1 the worker said '$got', not outcome $2" >&2
        exit 1
    }
}

export CUPS_USER=pupil
expect "$work/cups/cups.sock" no-printer
"$here/cupsFixture.sh" queue "$work/cups" Classroom
PATH=$PATH:/usr/sbin lpadmin -h "$work/cups/cups.sock" -d Classroom
expect "$work/cups/cups.sock" printed
expect 127.0.0.1:9 unreachable
echo "the worker printed, and said why not, with no memory error"
