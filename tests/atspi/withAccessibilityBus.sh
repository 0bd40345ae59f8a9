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
# Ready once the launcher owns its name on the session bus. Asking whether the name has an owner
# starts nothing, where a call to the name would have the session bus start a second launcher of
# its own, which could take the name and then outlive this one. Generous, for a loaded machine.
ready=false
for _ in $(seq 600); do
    owned=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null)
    if [[ $owned == *"boolean true"* ]]; then
        ready=true
        break
    fi
    if ! kill -0 "$launcher" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if ! $ready; then
    echo "The accessibility bus launcher (/usr/libexec/at-spi-bus-launcher) did not come up" >&2
    exit 1
fi
"$@"
