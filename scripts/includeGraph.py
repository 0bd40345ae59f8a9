#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the include edges between the units of window/ (a unit is a .h/.cpp pair) and fails
when they run in a circle: a unit that includes one that includes it back can be understood
only together with it.

Usage: includeGraph.py [SOURCE_DIR]   (prints the edges; exit status 1 on a circle)
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
include = re.compile(r'^\s*#\s*include\s+"window/([\w/]+)\.h"', re.M)

edges = {}
for path in sorted((root / "window").rglob("*.[ch]*")):
    # A unit is named by its path under window/, as it is included: "print/printer".
    unit = path.relative_to(root / "window").with_suffix("").as_posix()
    targets = edges.setdefault(unit, set())
    for target in include.findall(path.read_text()):
        if target != unit:
            targets.add(target)

for unit in sorted(edges):
    for target in sorted(edges[unit]):
        print(f"{unit} -> {target}")

# Depth-first search; a unit met again while still on the path closes a circle.
state = {}
path = []


def visit(unit):
    state[unit] = "open"
    path.append(unit)
    for target in sorted(edges.get(unit, ())):
        if state.get(target) == "open":
            circle = path[path.index(target):] + [target]
            print("circle: " + " -> ".join(circle), file=sys.stderr)
            return False
        if target not in state and not visit(target):
            return False
    path.pop()
    state[unit] = "done"
    return True


if not all(visit(unit) for unit in sorted(edges) if unit not in state):
    sys.exit(1)
