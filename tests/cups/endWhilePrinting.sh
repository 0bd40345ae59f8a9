#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ended with a page on its way to a print server that hangs: by its End menu, and by
# the window manager's close. Either way it must end with status 0 within half a second, its
# print worker gone with it, and, built with the sanitizers, without a report.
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

# One way of ending: $1 names it, $2 is the command that ends the window with id $wid.
end_while_printing() {
    local how=$1 ending=$2
    env -u QT_QPA_PLATFORM "$program" >"$work/$how.log" 2>&1 &
    pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pickwell$' | head -n 1)
    xdotool windowfocus --sync "$wid"
    kill -STOP "$(cat "$work/cups/cupsd.pid")"
    local asked status ended worker
    xdotool key --clearmodifiers alt+p
    sleep 0.5
    worker=$(cat /proc/"$pid"/task/*/children 2>/dev/null | tr -s ' ' '\n' | grep . | head -n 1 || true)
    asked=$(date +%s%N)
    eval "$ending"
    status=0
    wait "$pid" || status=$?
    ended=$(date +%s%N)
    pid=
    kill -CONT "$(cat "$work/cups/cupsd.pid")"
    local ms=$(((ended - asked) / 1000000)) left=""
    [ -n "$worker" ] && kill -0 "$worker" 2>/dev/null && left="its print worker $worker left behind"
    [ -n "$worker" ] || left="no print worker was sending the page"
    if [ "$status" -eq 0 ] && [ "$ms" -le 500 ] && [ -z "$left" ] &&
        ! grep -q 'ERROR: \|runtime error' "$work/$how.log"; then
        echo "ok   $how while a page waits for a server that hangs: status 0 after $ms ms"
    else
        echo "FAIL $how while a page waits for a server that hangs: status $status after $ms ms $left"
        cat "$work/$how.log"
        failures=$((failures + 1))
    fi
}

end_while_printing "End" 'xdotool key --clearmodifiers alt+e'
end_while_printing "the window manager's close" '/usr/bin/python3 "$here/../desktops/closeWindow.py" "$wid"'
exit $((failures > 0))
