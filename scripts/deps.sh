#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a task needs, skipping those that are already there: as root,
# or through sudo. A user who cannot install them is told which are missing and the command for
# an administrator, and it ends with status 1.
# Usage: scripts/deps.sh build|run|test|desktops|bench|valgrind|package|screenshots|fresh
set -euo pipefail

# The speech worker links speech-dispatcher's client library (libspeechd-dev).
build=(cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libspeechd-dev pkg-config
    libgl-dev libcups2-dev fonts-liberation fonts-dejavu-core)
case "${1:-}" in
# What building the program takes, and nothing more: a packager's machine.
build) packages=("${build[@]}") ;;
# Qt's own texts in the pupil's language come from qt6-translations-l10n.
# Words are spoken through speech-dispatcher, with espeak-ng's voices; a pupil's name may hold
# emoji, drawn from a colour face.
run) packages=("${build[@]}" xvfb xauth qt6-wayland qt6-translations-l10n
    speech-dispatcher speech-dispatcher-espeak-ng fonts-noto-color-emoji) ;;
test) packages=("${build[@]}" python3 reuse cups-daemon cups-client cups cups-filters cups-ipp-utils ghostscript poppler-utils
    desktop-file-utils appstream xvfb xauth qt6-gtk-platformtheme dbus dbus-x11 at-spi2-core
    python3-pyatspi valgrind xdotool python3-xlib x11-xkb-utils orca speech-dispatcher openbox iproute2
    qt6-translations-l10n speech-dispatcher-espeak-ng
    # The faces of Chinese and Japanese, whose words the language tests look for on the window
    # and on the page, and of emoji, which tst_emoji looks for there.
    fonts-noto-cjk fonts-noto-color-emoji) ;;
# The window managers and compositors that classrooms run, and the tools that drive them as a
# person would.
desktops) packages=("${build[@]}" openbox xfwm4 metacity mutter kwin-x11 kwin-style-breeze weston xwayland
    qt6-wayland wmctrl xdotool xterm xvfb xauth x11-utils imagemagick dbus-x11 python3-xlib x11-xserver-utils) ;;
# dpkg-shlibdeps (dpkg-dev) and file fill in the package's dependencies; Xvfb and xdotool try
# the installed program; ImageMagick takes the README's screenshots.
package) packages=("${build[@]}" dpkg-dev file xvfb xauth xdotool lintian) ;;
screenshots) packages=("${build[@]}" cups-daemon cups-client poppler-utils xvfb xauth xdotool imagemagick
    python3-xlib fonts-noto-cjk) ;;
# Start-up is measured in Chinese and Japanese too, and under a window manager (openbox, which
# xprop finds ready).
bench) packages=("${build[@]}" libbenchmark-dev xvfb xauth time cups-daemon cups-client libx11-dev libxtst-dev libxdamage-dev libxfixes-dev
    fonts-noto-cjk openbox x11-utils
    # Real speech timed: speech-dispatcher with espeak-ng playing into a PulseAudio sink of the
    # run's own, recorded with parec.
    speech-dispatcher speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils) ;;
valgrind) packages=(valgrind) ;;
# What makes the pristine Debian root of scripts/freshSystem.sh.
fresh) packages=(mmdebstrap) ;;
*)
    echo "usage: $0 build|run|test|desktops|bench|valgrind|package|screenshots|fresh" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

# Nothing is asked that cannot help: without sudo, or where sudo would ask for a password with
# no terminal to type it on, or of a user in none of the groups that Debian lets administer the
# machine, what is missing is said, who must install it and with which command.
cannotInstall() {
    local self
    self=$(printf '%q' "$(cd "$(dirname "$0")" && pwd)/deps.sh")
    {
        echo "Pickwell needs these Debian packages, which are not installed here:"
        echo "    ${missing[*]}"
        echo "Installing them takes an administrator of this computer: $1."
        echo "Ask an administrator to install them:"
        echo
        if command -v sudo >/dev/null; then
            echo "    sudo apt-get update && sudo apt-get install --no-install-recommends ${missing[*]}"
        else
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}"
        fi
        echo
        echo "(or, as root: $self $task). Once they are installed, run the command again."
    } >&2
    exit 1
}
task=$1
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif ! command -v sudo >/dev/null; then
    cannotInstall "there is no sudo here for $user to install them with"
elif sudo -n true 2>/dev/null; then
    as_root=(sudo)
elif ! id -Gn | tr ' ' '\n' | grep -qx -e sudo -e admin -e wheel; then
    cannotInstall "$user is not in the sudo group"
elif ! [ -t 0 ] || ! [ -t 2 ]; then
    cannotInstall "sudo would ask $user for a password, with no terminal to type it on"
else
    echo "Installing ${missing[*]} takes an administrator's rights: sudo asks for $user's password." >&2
    sudo -v || cannotInstall "sudo did not let $user install them"
    as_root=(sudo)
fi
# Without Recommends: they would bring system services (avahi, cups-browsed, colord and more)
# that start on a real machine, while the tests neither need nor touch its print system. The
# output is one line; apt's own is shown only when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing ${missing[*]} failed" >&2
    exit 1
fi
echo "Installed ${missing[*]}"
