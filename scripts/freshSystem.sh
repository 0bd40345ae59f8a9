#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands as a new user meets them: on a pristine Debian 12 root
# (mmdebstrap --variant=minbase, from this machine's own apt sources, with sudo and git alone),
# an ordinary user made with useradd -m who may use sudo without a password clones the commit
# checked out here into a folder whose path has a space in it (~/my projects/pickwell) and runs
# there, as the README says,
#
#   ./run                  without a display: it must build Pickwell with both its workers and
#                          say there is none
#   xvfb-run -a ./run      the window titled "Pickwell" must appear; it is then ended by its pid
#   ./test                 every test must pass
#
# Before them, another ordinary user, who may not use sudo, runs ./run in a clone of their own, on
# a terminal: with nothing installed yet, it must ask for no password and end saying which
# packages are missing and the command for an administrator. Then the first user runs ./run once
# with the compiler hidden, so that its configure fails as it does when something is missing: the
# next ./run must configure again and build.
#
# Usage: scripts/freshSystem.sh     (as root, or as a user who may use sudo)
#
# The work is done in a mount and process namespace of its own: when it ends, however it ends
# (interrupted or killed too), the kernel ends every process started there and drops every
# mount, and the root is removed. PICKWELL_FRESH_KEEP=1 keeps the root, in build-fresh/root,
# for a look after a failure. Logs are in build-fresh/.
set -euo pipefail
cd "$(dirname "$0")/.."

user=newuser
home=/home/$user
# The user without sudo.
guest=guest
# Where each clones the commit, under their home: a path with a space, as many users' are.
clone="my projects/pickwell"
inClone="cd ~/'$clone'"
work=$PWD/build-fresh
root=$work/root

# The steps, run inside the namespace: the root's file systems mounted and the root made the
# namespace's own (pivot_root, not chroot, so that the user may make namespaces there as on a
# machine of its own), this machine's file systems gone from it but for the logs' folder; then
# each command as the user, through a login shell as a terminal would start it.
if [ "${1:-}" = --inside ]; then
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=0755 tmpfs "$root/run"
    mkdir -p "$root/run/freshLogs" "$root/.host"
    mount --bind "$work" "$root/run/freshLogs"
    cd "$root"
    pivot_root . .host
    cd /
    umount -l /.host
    rmdir /.host
    work=/run/freshLogs
    root=""

    as_user() {
        runuser -l "$user" -c "$1"
    }
    as_guest() {
        runuser -l "$guest" -c "$1"
    }
    step() {
        local name=$1
        shift
        local start=$SECONDS
        echo "== $name" >&2
        "$@"
        echo "   $name: $((SECONDS - start)) s" >&2
    }

    # On a terminal of its own, where sudo would ask for a password if it were asked (and wait
    # for one, which the time limit ends).
    noSudo() {
        local status=0
        as_guest "$inClone && timeout 120 script -qec ./run /dev/null" </dev/null \
            >"$work/noSudo.log" 2>&1 || status=$?
        sed 's/^/   | /' "$work/noSudo.log" >&2
        local problem=""
        [ "$status" -eq 1 ] || problem="it ended with status $status, not 1"
        grep -q -F '[sudo] password' "$work/noSudo.log" && problem="sudo asked for a password"
        grep -q 'sudoers' "$work/noSudo.log" && problem="it tried sudo"
        grep -q 'Pickwell needs these Debian packages' "$work/noSudo.log" &&
            grep -q 'an administrator' "$work/noSudo.log" &&
            grep -q 'sudo apt-get update && sudo apt-get install --no-install-recommends cmake ' \
                "$work/noSudo.log" && grep -q 'scripts/deps.sh run' "$work/noSudo.log" ||
            problem=${problem:-"it did not say what is missing, who must install it and how"}
        [ -z "$problem" ] || {
            echo "./run by a user without sudo: $problem" >&2
            return 1
        }
    }

    # The first ./run fails at its configure, as it does when something it needs is missing;
    # the cache it leaves must not stop the next one.
    poisoned() {
        as_user "$inClone && CXX=/nonexistent/c++ ./run" >"$work/poisoned.log" 2>&1 && {
            cat "$work/poisoned.log" >&2
            echo "./run with the compiler hidden did not fail" >&2
            return 1
        }
        [ -f "$home/$clone/build/CMakeCache.txt" ] || {
            cat "$work/poisoned.log" >&2
            echo "the failed configure left no cache behind to try the next ./run on" >&2
            return 1
        }
        echo "   it failed, leaving its cache in build/" >&2
    }

    noDisplay() {
        local status=0
        as_user "$inClone && ./run" >"$work/run.log" 2>&1 || status=$?
        tail -n 8 "$work/run.log" >&2
        local built=$home/$clone/build
        [ "$status" -eq 1 ] && grep -q 'there is no display' "$work/run.log" &&
            [ -x "$built/pickwell" ] && [ -x "$built/pickwell-print" ] &&
            [ -x "$built/pickwell-speak" ] || {
            cat "$work/run.log" >&2
            echo "./run without a display did not build Pickwell with both its workers and say" \
                "there is no display (status $status)" >&2
            return 1
        }
    }

    # xwininfo and xprop look at the window from outside; they are the harness's own and go
    # again before ./test, so that they cannot stand in for a package that ./test must install.
    onScreen() {
        env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends x11-utils >"$work/x11-utils.log" 2>&1
        # Prints the process of the window titled Pickwell on the user's Xvfb, found as
        # xvfb-run started it, with its display and its authority file.
        cat >"$root/tmp/pickwellWindow.sh" <<'FIND'
for cmdline in /proc/[0-9]*/cmdline; do
    args=$(tr '\0' ' ' <"$cmdline" 2>/dev/null) || continue
    case $args in "Xvfb :"*) ;; *) continue ;; esac
    set -- $args
    display=$2
    while [ $# -gt 0 ] && [ "$1" != -auth ]; do shift; done
    [ $# -ge 2 ] || continue
    export DISPLAY="$display" XAUTHORITY="$2"
    window=$(xwininfo -root -tree | awk '/"Pickwell": \(/ { print $1; exit }')
    [ -n "$window" ] && xprop -id "$window" _NET_WM_PID | sed -n 's/.* = \([0-9]*\)$/\1/p'
done
FIND
        as_user "$inClone && exec xvfb-run -a ./run" >"$work/xvfb-run.log" 2>&1 &
        local xvfbRun=$! found=""
        local deadline=$((SECONDS + 300))
        while [ -z "$found" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$xvfbRun" 2>/dev/null; do
            sleep 1
            found=$(as_user "sh /tmp/pickwellWindow.sh" 2>/dev/null || true)
        done
        local status=0
        if [ -n "$found" ]; then
            echo "   the window \"Pickwell\" is shown, by process $found" >&2
            kill "$found"
        else
            kill "$xvfbRun" 2>/dev/null || true
        fi
        wait "$xvfbRun" || status=$?
        env DEBIAN_FRONTEND=noninteractive \
            apt-get purge -y -qq --autoremove x11-utils >>"$work/x11-utils.log" 2>&1
        [ -n "$found" ] || {
            cat "$work/xvfb-run.log" >&2
            echo "xvfb-run -a ./run showed no window titled Pickwell (status $status)" >&2
            return 1
        }
        # Ended by SIGTERM, which the shell reports as 128 + 15.
        [ "$status" -eq 143 ] || {
            cat "$work/xvfb-run.log" >&2
            echo "xvfb-run -a ./run ended with status $status, not by the signal it was sent" >&2
            return 1
        }
    }

    allTests() {
        local status=0
        as_user "$inClone && ./test" >"$work/test.log" 2>&1 || status=$?
        grep -E -A 40 '^[0-9]+% tests passed' "$work/test.log" >&2 || tail -n 40 "$work/test.log" >&2
        [ "$status" -eq 0 ] && grep -q '^100% tests passed' "$work/test.log" || {
            echo "./test did not pass every test (status $status); the log: $work/test.log" >&2
            return 1
        }
    }

    step "./run by a user without sudo" noSudo
    step "./run, the compiler hidden" poisoned
    step "./run, no display" noDisplay
    step "xvfb-run -a ./run" onScreen
    step "./test" allTests
    exit 0
fi

# The commit under test, bundled as the checkout's owner before anything runs as root; the run
# through sudo is told that the bundle is made.
if [ "${1:-}" != --bundled ]; then
    mkdir -p "$work"
    git bundle create "$work/pickwell.bundle" HEAD 2>/dev/null
fi
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=PICKWELL_FRESH_KEEP "$0" --bundled
fi
scripts/deps.sh fresh

inside=""
cleanUp() {
    if [ -n "$inside" ]; then
        kill "$inside" 2>/dev/null || true
        wait "$inside" 2>/dev/null || true
    fi
    # The mounts were the namespace's alone; --one-file-system would still keep anything left
    # mounted from being emptied.
    rm -f "$work/pickwell.bundle"
    if [ -z "${PICKWELL_FRESH_KEEP:-}" ]; then
        rm -rf --one-file-system "$root"
    fi
    # The logs belong to whoever asked for them through sudo.
    if [ -n "${SUDO_UID:-}" ] && [ -d "$work" ]; then
        chown "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$work" "$work"/*.log 2>/dev/null || true
    fi
}
trap cleanUp EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

rm -rf --one-file-system "$root"
mkdir -p "$work"
start=$SECONDS

# This machine's own sources, and its proxy if apt has one.
sources=()
[ -s /etc/apt/sources.list ] && grep -q '^deb' /etc/apt/sources.list && sources+=(/etc/apt/sources.list)
for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sources+=("$file")
done
((${#sources[@]})) || {
    echo "This machine has no apt sources to make a Debian root from" >&2
    exit 1
}
aptOptions=()
proxies=$(apt-config dump | grep -E '^Acquire::[a-z]+::Proxy ' || true)
while IFS= read -r line; do
    [ -n "$line" ] && aptOptions+=(--aptopt="$line")
done <<<"$proxies"

echo "== a pristine Debian 12 root in $root" >&2
mmdebstrap --variant=minbase --include=sudo,git "${aptOptions[@]}" bookworm "$root" "${sources[@]}" \
    >"$work/mmdebstrap.log" 2>&1 || {
    cat "$work/mmdebstrap.log" >&2
    exit 1
}
[ -z "$proxies" ] || sed 's/$/;/' <<<"$proxies" >"$root/etc/apt/apt.conf.d/01proxy"
# The root shares this machine's network: a service that a package starts there (a print
# server on port 631, say) would take this machine's own ports, so none is started, as in a
# container.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
printf '127.0.0.1\tlocalhost\n127.0.1.1\tfresh\n::1\tlocalhost ip6-localhost ip6-loopback\n' \
    >"$root/etc/hosts"
echo fresh >"$root/etc/hostname"
echo "   $((SECONDS - start)) s" >&2

chroot "$root" useradd -m "$user"
printf '%s ALL=(ALL:ALL) NOPASSWD: ALL\n' "$user" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"
chroot "$root" useradd -m "$guest"
install -m 644 "$work/pickwell.bundle" "$root/tmp/pickwell.bundle"
for who in "$user" "$guest"; do
    chroot "$root" runuser -l "$who" -c "mkdir -p ~/'${clone%/*}' &&
        git clone -q -c advice.detachedHead=false /tmp/pickwell.bundle ~/'$clone'"
done
echo "   cloned $(chroot "$root" runuser -l "$user" -c "git -C ~/'$clone' rev-parse --short HEAD")" \
    "into ~/$clone as $user and as $guest" >&2

unshare --mount --pid --fork --kill-child --propagation private "$0" --inside &
inside=$!
status=0
wait "$inside" || status=$?
inside=""
echo "The fresh system: $((SECONDS - start)) s in all, status $status" >&2
exit "$status"
