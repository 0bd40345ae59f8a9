#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ended with a page on its way to a print server that hangs: by its End menu, and by
# the window manager's close. Either way it must end with status 0 within half a second, its
# print worker gone with it, and, built with the sanitizers, without a report. Killed outright
# (a crash, a session ended), it cannot end its worker itself: the worker must go all the same.
# Usage: endWhilePrinting.sh PICKWELL   (on an X server: run it under xvfb-run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
export PATH=$PATH:/usr/sbin:/sbin
work=$(mktemp -d)
chmod 755 "$work"
pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    [ -f "$work/cups/cupsd.pid" ] && kill -CONT "$(cat "$work/cups/cupsd.pid")" 2>/dev/null
    "$here/cupsFixture.sh" stop "$work/cups" || true
    rm -rf "$work"
}
trap cleanup EXIT
"$here/cupsFixture.sh" start "$work/cups"
"$here/cupsFixture.sh" queue "$work/cups" classroom
export CUPS_SERVER=$work/cups/cups.sock HOME=$work
lpadmin -h "$CUPS_SERVER" -d classroom
failures=0

# Whether a process runs: one ended but not yet reaped by whoever inherited it runs no more.
runs() {
    [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# One way of ending: $1 names it, $2 is the command that ends the window with id $wid, $3 the
# program's status that it ends with (0 unless said), $4 what is done before (nothing unless
# said).
end_while_printing() {
    local how=$1 ending=$2 expected=${3:-0} before=${4:-}
    env -u QT_QPA_PLATFORM "$program" >"$work/$how.log" 2>&1 &
    pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pickwell$' | head -n 1)
    xdotool windowfocus --sync "$wid"
    kill -STOP "$(cat "$work/cups/cupsd.pid")"
    local asked status ended worker
    xdotool key --clearmodifiers alt+p
    sleep 0.5
    # The print worker among the program's workers (the speech worker is one too).
    worker=
    for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do
        [ "$(cat "/proc/$child/comm" 2>/dev/null)" = pickwell-print ] && worker=$child
    done
    eval "$before"
    asked=$(date +%s%N)
    eval "$ending"
    status=0
    wait "$pid" || status=$?
    ended=$(date +%s%N)
    pid=
    local ms=$(((ended - asked) / 1000000)) left=""
    # Looked for while the server still hangs: a worker left behind would wait on it yet.
    for _ in $(seq 5); do
        [ -n "$worker" ] && runs "$worker" || break
        sleep 0.1
    done
    [ -n "$worker" ] && runs "$worker" && left="its print worker $worker left behind"
    kill -CONT "$(cat "$work/cups/cupsd.pid")"
    [ -n "$worker" ] || left="no print worker was sending the page"
    [ -e "$work/no-message" ] && left="no message was open" && rm -f "$work/no-message"
    if [ "$status" -eq "$expected" ] && [ "$ms" -le 500 ] && [ -z "$left" ] &&
        ! grep -q 'ERROR: \|runtime error' "$work/$how.log"; then
        echo "ok   $how while a page waits for a server that hangs: status $status after $ms ms"
    else
        echo "FAIL $how while a page waits for a server that hangs: status $status after $ms ms $left"
        cat "$work/$how.log"
        failures=$((failures + 1))
    fi
}

end_while_printing "End" 'xdotool key --clearmodifiers alt+e'
# A second Print shows "still sending" over the window; the teacher goes back to the window
# and ends it there.
message_open='xdotool key --clearmodifiers alt+p; sleep 0.3
    [ "$(xdotool search --onlyvisible --name "^Pickwell$" | wc -l)" -ge 2 ] || touch "$work/no-message"
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"'
end_while_printing "End with a message open" 'xdotool key --clearmodifiers alt+e' 0 "$message_open"
end_while_printing "the window manager's close with a message open" \
    '/usr/bin/python3 "$here/../desktops/closeWindow.py" "$wid"' 0 "$message_open"
end_while_printing "the window manager's close" '/usr/bin/python3 "$here/../desktops/closeWindow.py" "$wid"'
end_while_printing "killed" 'kill -KILL "$pid"' 137
exit $((failures > 0))
