#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses keys and clicks on the X server as a person does, through XTest: each key by its place
on the keyboard, not by what it types, so that the active layout decides the letter.

Usage: pressKeys.py [--gap SECONDS] STEP...
  STEP  a key by its place on a US keyboard ("e", "[", "return", "left", "alt"); keys joined by "+"
        held together ("alt+n", "shift+e"), pressed in order and let go in the reverse order;
        "*SECONDS" after it holds the last one down that long, so that the server repeats it
        ("alt+n*1.5"); or "click:X,Y", the first mouse button at that point of the screen.
  --gap  the time between one step and the next, 0.25 s unless given; with 0, the keys come all
         at once.
"""
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

# X key codes are the Linux input codes plus 8, whatever the layout.
PLACES = {
    **{c: 8 + code for c, code in zip("1234567890", range(2, 12))},
    **{c: 8 + code for c, code in zip("qwertyuiop", range(16, 26))},
    **{c: 8 + code for c, code in zip("asdfghjkl", range(30, 39))},
    **{c: 8 + code for c, code in zip("zxcvbnm", range(44, 51))},
    "[": 34, "]": 35, ";": 47, "'": 48, "`": 49, "\\": 51, ",": 59, ".": 60, "/": 61,
    "escape": 9, "backspace": 22, "tab": 23, "return": 36, "control": 37, "shift": 50,
    "space": 65, "alt": 64, "home": 110, "up": 111, "left": 113, "right": 114, "end": 115,
    "down": 116,
}


# The time between one press or release and the next within a step; none where steps come with no
# gap, as from a hand faster than the window.
pause = 0.02


def send(server, kind, detail, **place):
    xtest.fake_input(server, kind, detail, **place)
    server.sync()
    if pause:
        time.sleep(pause)


def step(server, what):
    if what.startswith("click:"):
        x, y = (int(v) for v in what[6:].split(","))
        send(server, X.MotionNotify, 0, x=x, y=y)
        send(server, X.ButtonPress, 1)
        send(server, X.ButtonRelease, 1)
        return
    keys, _, held = what.partition("*")
    names = keys.split("+")
    unknown = [name for name in names if name not in PLACES]
    if unknown:
        sys.exit(f"pressKeys: no key {unknown[0]}")
    codes = [PLACES[name] for name in names]
    for code in codes:
        send(server, X.KeyPress, code)
    if held:
        time.sleep(float(held))
    for code in reversed(codes):
        send(server, X.KeyRelease, code)


def main():
    steps = sys.argv[1:]
    gap = 0.25
    if steps[:1] == ["--gap"]:
        gap = float(steps[1])
        steps = steps[2:]
    global pause
    pause = min(pause, gap)
    server = display.Display()
    for index, what in enumerate(steps):
        if index:
            time.sleep(gap)
        step(server, what)


main()
