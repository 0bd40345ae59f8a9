#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built package as a distribution would take it: lintian, pedantic, finds nothing to say.
# Then installs it with apt-get, checks what it put where, starts the installed program on a
# virtual X server, closes it through its End menu, and removes the package again.
# Usage: scripts/checkPackage.sh build-package/pickwell_<version>_<arch>.deb
# Run it as root or as a user who may use sudo: installing and removing go through sudo then.
set -euo pipefail
deb=$(realpath "$1")
id=org.pickwell.pickwell
# dpkg and apt-get call ldconfig and start-stop-daemon from there; a user's PATH, or root's
# after a plain su, often leaves it out.
export PATH=$PATH:/usr/sbin:/sbin

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
    # Lintian only reads the package here, so it may as well run as the one who built it.
    lintian_user=(--allow-root)
else
    as_root=(sudo)
    lintian_user=()
fi
fail() {
    echo "$*" >&2
    exit 1
}
if dpkg-query -W -f='${Status}' pickwell 2>/dev/null | grep -q 'install ok installed'; then
    fail "pickwell is already installed here; remove it first (apt-get remove pickwell)"
fi

# quietly LOG COMMAND...: the command's output goes to a log, shown in full only if it fails.
quietly() {
    local log=$work/$1
    shift
    "$@" >"$log" 2>&1 || {
        cat "$log" >&2
        return 1
    }
}
work=$(mktemp -d)
installed=false
remove() {
    quietly remove.log "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq pickwell
}
# The package goes again and the scratch folder with it, however the check ends.
cleanup() {
    local status=$?
    if $installed; then remove || status=1; fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# Every tag fails, the pedantic and informational ones too: those that were fixed (among them
# hardening-no-bindnow and binary-has-unneeded-section) stay fixed, and there are none left that
# this package lets stand. Lintian leaves a file of its own in TMPDIR, which goes with ours.
if ! TMPDIR=$work lintian "${lintian_user[@]}" --display-info --pedantic \
    --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log" >&2
    fail "lintian does not pass $(basename "$deb")"
fi
[ ! -s "$work/lintian.log" ] || { cat "$work/lintian.log" >&2; fail "lintian has remarks"; }

quietly install.log "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "$deb"
installed=true

# dpkg-shlibdeps filled in the libraries the program and its print worker link (the CUPS client
# among them); the font and the Wayland platform, which are loaded at run time, come on top.
depends=$(dpkg-query -W -f='${Depends}' pickwell)
for needed in libqt6widgets6 libstdc++6 fonts-liberation qt6-wayland libcups2; do
    grep -q "\b$needed\b" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

for file in /usr/bin/pickwell /usr/libexec/pickwell/pickwell-print /usr/libexec/pickwell/pickwell-speak \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/man/man1/pickwell.1.gz /usr/share/doc/pickwell/copyright \
    /usr/share/doc/pickwell/changelog.gz; do
    [ -f "$file" ] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
    [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}-pixel icon installed"
done

# The program as a teacher starts it from the menu: by name, from PATH. It must show its window
# and end by End, with status 0. It gets a runtime folder of its own, and no Wayland desktop
# that the caller may have.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
quietly run.log timeout 120 xvfb-run -a bash -c '
    set -euo pipefail
    pickwell &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name "^Pickwell\$" | head -n 1)
    xdotool windowfocus --sync "$wid"
    # There is no window manager to give the window the keyboard, so the End item is reached by
    # its access key rather than by a pointer that needs to know where the menu bar draws it.
    xdotool key --clearmodifiers alt+e
    wait "$pid"
' || fail "the installed pickwell did not start, show its window and end by End"
installed=false
remove
echo "lintian --pedantic: no tags; installed $(basename "$deb"), started and ended pickwell, removed it again"
