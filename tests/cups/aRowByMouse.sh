#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server, one row worked with the mouse as a pupil works it (the first
# picture, then every word of each group in turn), a name typed, Print by its access key and End
# by its own: the page that reaches a private CUPS server holds the row, told in its three words,
# and the name; the program ends with status 0 and, built with the sanitizers, without a report.
# Usage: aRowByMouse.sh PICKWELL   (on an X server, with a speech service: run it under xvfb-run
#                                  and tests/speech/withRecordedSpeech.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
export PATH=$PATH:/usr/sbin:/sbin
work=$(mktemp -d)
chmod 755 "$work"
pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    "$here/cupsFixture.sh" stop "$work/cups" || true
    rm -rf "$work"
}
trap cleanup EXIT
"$here/cupsFixture.sh" start "$work/cups"
"$here/cupsFixture.sh" queue "$work/cups" classroom
export CUPS_SERVER=$work/cups/cups.sock
lpadmin -h "$CUPS_SERVER" -d classroom
# The English sheet, whatever the machine's language.
export LANGUAGE='' LC_ALL=C.UTF-8 LANG=C.UTF-8
unset QT_QPA_PLATFORM

fail() {
    echo "FAIL $*"
    echo "--- the program's output:"
    cat "$work/pickwell.log"
    exit 1
}

"$program" >"$work/pickwell.log" 2>&1 &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pickwell$' | head -n 1)
[ -n "$wid" ] || fail "no window titled Pickwell"
xdotool windowfocus --sync "$wid"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# shellcheck source=../support/pupilMouse.sh
. "$here/../support/pupilMouse.sh"

row 0
name_box
xdotool type --delay 40 "Robin"
xdotool key --clearmodifiers alt+p
job=
for _ in $(seq 300); do
    job=$(ls "$work"/cups/out/job-*.pdf 2>/dev/null | head -n 1) && [ -n "$job" ] && break
    sleep 0.1
done
[ -n "$job" ] || fail "Print sent no page to the printer"
# The server writes the job as it comes; whole once pdftotext reads it.
for _ in $(seq 50); do pdftotext -layout "$job" "$work/page.txt" 2>/dev/null && break; sleep 0.1; done
page=$(cat "$work/page.txt" 2>/dev/null || true)
grep -Eq '^ *pyramid +(red|green|yellow|blue) +(big|small) *$' <<<"$page" ||
    fail "the page does not hold the row worked: $page"
grep -Eq 'Name: +Robin' <<<"$page" || fail "the page does not hold the name typed: $page"
echo "ok   the row and the name on the page: $(grep -E 'pyramid' <<<"$page" | tr -s ' ')"

xdotool key --clearmodifiers alt+e
status=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "End did not end the program within 10 s"
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
! grep -q 'ERROR: \|runtime error' "$work/pickwell.log" || fail "a sanitizer's report"
echo "ok   End: the program ended with status 0, with nothing reported"
