#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the desktop's accessibility bus, as a screen reader's desktop has it: in a
# session bus of its own, with the bus launcher started first and stopped by its pid at the end.
# Usage: withAccessibilityBus.sh COMMAND...   (inside dbus-run-session and an X server)
set -uo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null' EXIT
# Ready once the session bus answers for it.
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
"$@"
