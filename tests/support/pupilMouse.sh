# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pickwell's sheet worked with the mouse through xdotool, as a pupil works it: sourced by the
# scripts that drive the real window on an X server (scripts/screenshots.sh, the test
# aRowByMouse). Before a click, $wid must name the window, $WIDTH and $HEIGHT give its size
# (xdotool getwindowgeometry --shell), and $MIRRORED is set for a language read from the right,
# whose window is the left-to-right one mirrored.

# A point of the inner area given in twips, 15 to the pixel, as the window is laid out. The inner
# area is 396 pixels high; the menu bar takes the rest of the window.
click() {
    local x=$(($1 / 15))
    [ -z "${MIRRORED:-}" ] || x=$((WIDTH - 1 - x))
    xdotool mousemove --window "$wid" "$x" $((HEIGHT - 396 + $2 / 15)) click 1
    sleep 0.05
}
# The source picture of row $1 (0 to 5).
picture() {
    local tops=(240 1080 1920 2760 3600 4440)
    click $((1620 + 120 + 397)) $((${tops[$1]} + 397))
}
# Every word of a group in turn (the group's top, the number of its words): only the right one
# is taken, and once it is the group is disabled, so the rest change nothing.
words() {
    local tops=(180 600 1020 1440 1860 2280)
    local i
    for ((i = 0; i < $2; ++i)); do click 300 $(($1 + ${tops[$i]} + 217)); done
}
# Row $1 from its picture to its size word.
row() {
    picture "$1"
    words 0 6
    words 2820 4
    words 4740 2
}
# The name box.
name_box() { click 5677 5640; }
