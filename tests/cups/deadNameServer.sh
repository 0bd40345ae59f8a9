#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command where the name server takes every question and never answers, as a school's
# dead one does: in a network and mount namespace of its own (as the user, through a user
# namespace), with loopback alone, a resolv.conf that names 127.0.0.1, and a listener there that
# reads nothing. PICKWELL_DEAD_NAME_SERVER=1 tells the command where it runs.
# Usage: deadNameServer.sh COMMAND...
set -euo pipefail
apart=(unshare --map-root-user --mount --net)
if [ "${1:-}" != --inside ]; then
    if ! "${apart[@]}" true 2>/dev/null; then
        echo "SKIP this kernel gives an ordinary user no network namespace for a name server of its own"
        # CTest's SKIP_RETURN_CODE: reported skipped, not passed.
        exit 77
    fi
    exec "${apart[@]}" "$0" --inside "$@"
fi
shift
ip link set lo up
work=$(mktemp -d)
trap 'kill "$sink" 2>/dev/null; rm -rf "$work"' EXIT
printf 'nameserver 127.0.0.1\noptions timeout:30 attempts:2\n' >"$work/resolv.conf"
mount --bind "$work/resolv.conf" /etc/resolv.conf
python3 -c '
import socket, sys, time
sink = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sink.bind(("127.0.0.1", 53))
open(sys.argv[1], "w").close()
time.sleep(3600)' "$work/listening" &
sink=$!
for _ in $(seq 100); do
    [ -e "$work/listening" ] && break
    sleep 0.05
done
export PICKWELL_DEAD_NAME_SERVER=1
"$@"
