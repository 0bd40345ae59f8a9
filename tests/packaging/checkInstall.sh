#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder, as `cmake --install` would on a teacher's machine,
# and checks that the program with both its workers, its menu entry, its metainfo and every icon
# size land where the desktop looks for them, all under one id, and that its manual page,
# changelog and copyright file are where a distribution keeps them.
# Usage: checkInstall.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
root=$2
id=org.pickwell.pickwell

rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$usr/bin/pickwell" ] || fail "no program in bin/"
for worker in pickwell-print pickwell-speak; do
    [ -x "$usr/libexec/pickwell/$worker" ] || fail "no worker $worker in libexec/pickwell/"
done
entry=$usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry $id.desktop in share/applications/"
[ -f "$usr/share/metainfo/$id.metainfo.xml" ] || fail "no $id.metainfo.xml in share/metainfo/"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=pickwell" "$entry" || fail "the desktop entry does not start pickwell"

# A PNG's width and height stand as big-endian 32-bit numbers at bytes 16 to 23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 16 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}-pixel icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $(png_size "$icon")"
done

# What a distribution asks of every package: a manual page and a changelog, compressed, and a
# copyright file that tools can read.
gzip -t "$usr/share/man/man1/pickwell.1.gz" 2>/dev/null || fail "no manual page pickwell.1.gz in share/man/man1/"
doc=$usr/share/doc/pickwell
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "no changelog.gz in share/doc/pickwell/"
head -n 1 "$doc/copyright" 2>/dev/null | grep -q '^Format: .*copyright-format/1.0/$' ||
    fail "no machine-readable copyright file in share/doc/pickwell/"

# The installed files together, as a software centre reads them. Both validators pass files with
# warnings and hints; here any remark fails.
remarks=$(desktop-file-validate "$entry" 2>&1) && [ -z "$remarks" ] ||
    fail "the desktop entry does not validate cleanly: $remarks"
remarks=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) &&
    ! grep -q '^[EWIP]: ' <<<"$remarks" ||
    fail "the installed tree does not validate cleanly: $remarks"
echo "installed tree complete"
