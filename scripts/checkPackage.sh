#!/usr/bin/env bash
# Installs a built package with apt-get, checks what it put where, starts the installed program on
# a virtual X server, closes it through its End menu, and removes the package again.
# Usage: scripts/checkPackage.sh build-package/pickwell_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
id=org.pickwell.Pickwell

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
if dpkg-query -W -f='${Status}' pickwell 2>/dev/null | grep -q 'install ok installed'; then
    echo "pickwell is already installed here; remove it first (apt-get remove pickwell)" >&2
    exit 1
fi

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
remove() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq pickwell >/dev/null; }
trap remove EXIT

# dpkg-shlibdeps filled in the libraries; the font comes on top.
depends=$(dpkg-query -W -f='${Depends}' pickwell)
for needed in libqt6widgets6 libqt6printsupport6 libstdc++6 fonts-liberation; do
    if ! grep -q "$needed" <<<"$depends"; then
        echo "the package does not depend on $needed: $depends" >&2
        exit 1
    fi
done

for file in /usr/bin/pickwell /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml; do
    [ -f "$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
for size in 16 32 48 64 128 256; do
    [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || {
        echo "no ${size}-pixel icon installed" >&2
        exit 1
    }
done

# The program as a teacher starts it from the menu: by name, from PATH. It must show its window
# and end by End, with status 0.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
timeout 120 xvfb-run -a bash -c '
    set -euo pipefail
    pickwell &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name "^Pickwell\$" | head -n 1)
    xdotool windowfocus --sync "$wid"
    # There is no window manager to give the window the keyboard, so the End item is reached by
    # its access key rather than by a pointer that needs to know where the menu bar draws it.
    xdotool key --clearmodifiers alt+e
    wait "$pid"
'
echo "installed $(basename "$deb"), started and ended pickwell, removed it again"
