#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file of the random-event test's engine or model includes a header of window/,
directly or through another header of the project (the tests' own, the colour model's). The
model is worth having because it is written apart from the window's code: sharing a header with
it would let the two agree on the same mistake.

Usage: standsApart.py TESTS_DIR FOLDER   (exit status 1 when anything reaches window/)
"""
import pathlib
import re
import sys

tests = pathlib.Path(sys.argv[1]).resolve()
folder = pathlib.Path(sys.argv[2]).resolve()
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

found = False
seen = set()


def follow(path, chain):
    global found
    for name in include.findall(path.read_text()):
        if name.startswith("window/"):
            print(" -> ".join(chain + [name]), file=sys.stderr)
            found = True
        elif name not in seen:
            for root in (tests, tests.parent):
                if (root / name).is_file():
                    seen.add(name)
                    follow(root / name, chain + [name])
                    break


files = sorted(folder.glob("*.[ch]*"))
if not files:
    sys.exit(f"nothing to check in {folder}")
for path in files:
    follow(path, [path.name])
print(f"{len(files)} files checked, {len(seen)} headers they include followed")
sys.exit(1 if found else 0)
