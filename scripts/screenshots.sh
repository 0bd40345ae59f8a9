#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures from the real program: docs/worksheet.png, the window with a
# worksheet half done, and docs/printout.png, the page that Print sends to the default printer;
# and the same in German, Greek, Russian, Japanese, Arabic and Hebrew (docs/worksheet-de.png,
# docs/printout-de.png and so on).
# Pickwell runs on a virtual X server and is worked with xdotool as a pupil works it with the
# mouse, its colours and sizes drawn from a fixed seed (tools/fixedSeedPickwell.cpp) so that the
# pictures change only when the window or the page does; it prints to a private CUPS server (tests/cups/cupsFixture.sh) whose queue keeps each
# job, the PDF that Qt sends, in a folder. The machine's own print system is not touched.
# Usage: scripts/screenshots.sh
set -euo pipefail
# lpadmin lives in /usr/sbin, which an ordinary user's PATH leaves out.
export PATH=$PATH:/usr/sbin:/sbin
cd "$(dirname "$0")/.."
scripts/deps.sh screenshots
scripts/build.sh build --target fixedSeedPickwell -DBUILD_TESTING=OFF

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    tests/cups/cupsFixture.sh stop "$work/cups"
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
# The inner area is 396 pixels high; the menu bar takes the rest of the window.
top=$((HEIGHT - 396))

# A point of the inner area given in twips, 15 to the pixel, as the window is laid out.
click() {
    local x=$(($1 / 15))
    [ -z "$MIRRORED" ] || x=$((WIDTH - 1 - x))
    xdotool mousemove --window "$wid" "$x" $((top + $2 / 15)) click 1
    sleep 0.05
}
picture() { # the source picture of row $1
    local tops=(240 1080 1920 2760 3600 4440)
    click $((1620 + 120 + 397)) $((${tops[$1]} + 397))
}
# Every word of a group in turn: only the right one is taken, and once it is the group is
# disabled, so the rest change nothing.
words() { # group top, count
    local tops=(180 600 1020 1440 1860 2280)
    for ((i = 0; i < $2; ++i)); do click 300 $(($1 + ${tops[$i]} + 217)); done
}
row() {
    picture "$1"
    words 0 6
    words 2820 4
    words 4740 2
}
row 0
row 4
row 2
row 5
picture 1
words 0 6
click 5677 5640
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
