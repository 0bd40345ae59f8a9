#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ended with a page on its way to a print server that hangs: by its End menu, and by
# the window manager's close. Either way it must end with status 0 within 9 seconds of Print,
# and, built with the sanitizers, without a report.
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
    local pressed status ended
    pressed=$(date +%s%N)
    xdotool key --clearmodifiers alt+p
    sleep 0.5
    eval "$ending"
    status=0
    wait "$pid" || status=$?
    ended=$(date +%s%N)
    pid=
    kill -CONT "$(cat "$work/cups/cupsd.pid")"
    local ms=$(((ended - pressed) / 1000000))
    if [ "$status" -eq 0 ] && [ "$ms" -le 9000 ] && ! grep -q 'ERROR: \|runtime error' "$work/$how.log"; then
        echo "ok   $how while a page waits for a server that hangs: status 0 after $ms ms"
    else
        echo "FAIL $how while a page waits for a server that hangs: status $status after $ms ms"
        cat "$work/$how.log"
        failures=$((failures + 1))
    fi
}

end_while_printing "End" 'xdotool key --clearmodifiers alt+e'
end_while_printing "the window manager's close" '/usr/bin/python3 "$here/../desktops/closeWindow.py" "$wid"'
exit $((failures > 0))
