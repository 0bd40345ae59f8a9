#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures from the real program: docs/worksheet.png, the window with a
# worksheet half done, and docs/printout.png, the page that Print sends to the default printer;
# and the same in German, Greek, Russian, Japanese, Arabic and Hebrew (docs/worksheet-de.png,
# docs/printout-de.png and so on).
# Pickwell runs on a virtual X server and is worked with xdotool as a pupil works it with the
# mouse (tests/support/pupilMouse.sh), its colours and sizes drawn from a fixed seed and its text
# caret steady (tools/fixedSeedPickwell.cpp), so that the pictures change only when the window or
# the page does, and then to the pixel; it prints to a private CUPS server
# (tests/cups/cupsFixture.sh) whose queue keeps each job, the PDF that Qt sends, in a folder. The
# machine's own print system is not touched, nor the user's speech service: the program's starts
# one of its own in the run's folder. Every process that the run started, that one included, is
# ended with it.
# Usage: scripts/screenshots.sh
set -euo pipefail
# lpadmin lives in /usr/sbin, which an ordinary user's PATH leaves out.
export PATH=$PATH:/usr/sbin:/sbin
cd "$(dirname "$0")/.."
scripts/deps.sh screenshots
scripts/build.sh build --target fixedSeedPickwell -DBUILD_TESTING=OFF

work=$(mktemp -d)
chmod 755 "$work"
# What the run started and left running: the speech service that the program's speech worker
# started, and its voice module, which outlive the program as they would on a desktop. Each
# carries the run's folder in its environment (WORK, below).
leftBehind() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        # One that has just ended has no environment left to read.
        if [ "$pid" != $$ ] && { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "WORK=$work"; then
            echo "$pid"
        fi
    done
}
# Ends processes by their pids, waiting up to 5 s for each before it is killed outright.
end() {
    local pid
    kill "$@" 2>/dev/null || true
    for pid in "$@"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || continue 2; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
}
cleanup() {
    tests/cups/cupsFixture.sh stop "$work/cups"
    # The speech service first, which ends its voice module itself (ended together, it can wait
    # for good on the module), then whatever else is left.
    local speech=$work/home/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$speech" ] && end "$(cat "$speech")"
    local pids
    pids=$(leftBehind)
    # shellcheck disable=SC2086 # one pid a word
    [ -z "$pids" ] || end $pids
    rm -rf "$work"
}
trap cleanup EXIT
tests/cups/cupsFixture.sh start "$work/cups"
tests/cups/cupsFixture.sh queue "$work/cups" Classroom
export CUPS_SERVER=$work/cups/cups.sock
lpadmin -d Classroom
mkdir -p "$work/home" docs
export HOME=$work/home XDG_RUNTIME_DIR=$work/home WORK=$work
chmod 700 "$work/home"

# One language: its LANG, what its pictures' names end in, and "mirrored" for a language read
# from the right, whose window is the left-to-right one mirrored.
shoot() {
LANG=$1 SUFFIX=$2 MIRRORED=${3:-} xvfb-run -a -s '-screen 0 800x600x24' bash -c '
set -euo pipefail
build/fixedSeedPickwell &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name "^Pickwell\$" | head -n 1)
xdotool windowfocus --sync "$wid"
eval "$(xdotool getwindowgeometry --shell "$wid")"
. tests/support/pupilMouse.sh
row 0
row 4
row 2
row 5
picture 1
words 0 6
name_box
xdotool type --delay 40 "Alex"
sleep 0.5
import -window "$wid" "docs/worksheet$SUFFIX.png"

# Print from the menu by the keyboard, whatever its access key is in the language: a lone Alt
# takes the menu bar to its first command, the arrow to the second (to the left, where the menu
# reads from the right).
xdotool key --clearmodifiers alt
sleep 0.2
if [ -z "$MIRRORED" ]; then xdotool key Right Return; else xdotool key Left Return; fi
for ((i = 0; i < 300; ++i)); do
    job=$(ls "$WORK"/cups/out/job-*.pdf 2>/dev/null | head -n 1) && [ -n "$job" ] && break
    sleep 0.1
done
[ -n "${job:-}" ] || { echo "no job reached the printer" >&2; exit 1; }
pdftoppm -png -r 60 -singlefile "$job" "docs/printout$SUFFIX"
rm -f "$WORK"/cups/out/job-*.pdf
# End, by the window manager'"'"'s close: its access key is another in each language.
/usr/bin/python3 tests/desktops/closeWindow.py "$wid"
wait "$pid"
'
}
shoot C.UTF-8 ""
for language in de_DE el_GR ru_RU ja_JP; do
    shoot "$language.UTF-8" "-${language%_*}"
done
for language in ar_EG he_IL; do
    shoot "$language.UTF-8" "-${language%_*}" mirrored
done
echo "wrote docs/worksheet*.png and docs/printout*.png"
