#!/usr/bin/env bash
# Installs the build into a scratch folder, as `cmake --install` would on a teacher's machine,
# and checks that the program, its menu entry, its metainfo and every icon size land where the
# desktop looks for them, all under one id.
# Usage: checkInstall.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
root=$2
id=org.pickwell.Pickwell

rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$usr/bin/pickwell" ] || fail "no program in bin/"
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

# The installed files together, as a software centre reads them.
desktop-file-validate "$entry"
appstreamcli validate-tree --no-net "$root"
echo "installed tree complete"
