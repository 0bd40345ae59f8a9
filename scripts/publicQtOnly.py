#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the program's code reaches into Qt beyond its documented API, which may change
between any two releases:
- the widget state attributes (Qt::WA_WState_*), which Qt sets for itself;
- QAccessible's update handler, a process-wide hook that Qt's bridge to the desktop is built on;
- Qt's private headers (*_p.h, private/, the platform abstraction's qpa/) and the classes they
  declare (QWidgetPrivate, d_func(), the private accessible interfaces such as
  QAccessibleButton);
- the qt_* functions that Qt exports for its own modules and its tests.

Usage: publicQtOnly.py [SOURCE_DIR]   (exit status 1 when any is found)
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
internal = re.compile(
    r"WA_WState_\w*|installUpdateHandler|UpdateHandler\b"
    r"|#\s*include\s*[<\"][^>\"]*(?:_p\.h|/private/|\bqpa/)[^>\"]*[>\"]"
    r"|\b\w+Private\b|\bd_func\b|\bQAccessible(?:Button|Display|LineEdit|MenuBar|MenuItem)\b"
    r"|\bqt_[a-z]\w*\s*\(")

files = [path for folder in ("window", "colour") for path in sorted((root / folder).rglob("*"))
         if path.suffix in (".h", ".cpp")] + [root / "main.cpp"]
found = 0
for path in files:
    for number, line in enumerate(path.read_text().splitlines(), 1):
        for match in internal.finditer(line):
            print(f"{path.relative_to(root)}:{number}: {match.group(0)}", file=sys.stderr)
            found += 1
print(f"{len(files)} files checked, {found} uses of Qt's internals")
sys.exit(1 if found else 0)
