#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the X server of $DISPLAY under openbox, as a classroom's desktop manages
# windows (the focus given to the window shown, Alt and the other keys left to the program), and
# stops the window manager by its pid afterwards. The keyboard layout is set back to US English
# at the end, as it was.
# Usage: withWindowManager.sh COMMAND...
set -uo pipefail
log=$(mktemp)
openbox >"$log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; setxkbmap -layout us 2>/dev/null; rm -f "$log"' EXIT
# The window manager is there once it names itself on the root window.
"${PYTHON:-/usr/bin/python3}" - <<'PY' || { cat "$log" >&2; echo "openbox did not start" >&2; exit 1; }
import time
from Xlib import display
server = display.Display()
check = server.intern_atom("_NET_SUPPORTING_WM_CHECK")
for _ in range(100):
    if server.screen().root.get_full_property(check, 0):
        break
    time.sleep(0.1)
else:
    raise SystemExit(1)
PY
setxkbmap -layout us
"$@"
