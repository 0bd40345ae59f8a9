#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless every catalogue in translations/ translates every text of the program's code,
each one finished, with the same placeholders (%1, %2, ...) as the English text and, for a menu
command, one access key (&); and unless lrelease builds each without a word of warning.

The code's texts are read afresh with lupdate, into a catalogue of its own in a temporary folder,
so that a text added to the code and not yet to the catalogues is found too.

Usage: checkCatalogues.py SOURCE_DIR LUPDATE LRELEASE
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1])
lupdate, lrelease = sys.argv[2], sys.argv[3]
placeholder = re.compile(r"%\d")
failures = []


def messages(ts):
    """(context, source, comment) -> translation element, for every message of a catalogue."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message.find("translation")
    return found


with tempfile.TemporaryDirectory() as work:
    fresh = pathlib.Path(work) / "fresh.ts"
    run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                          str(root / "window"), "-ts", str(fresh)],
                         capture_output=True, text=True)
    if run.returncode != 0 or not fresh.is_file():
        sys.exit(f"lupdate failed: {run.stderr}")
    wanted = set(messages(fresh))

    catalogues = sorted((root / "translations").glob("pickwell_*.ts"))
    if not catalogues:
        sys.exit("no catalogues in translations/")
    for ts in catalogues:
        have = messages(ts)
        for key in sorted(wanted - set(have)):
            failures.append(f"{ts.name}: no translation of {key[0]} \"{key[1]}\"")
        for key in sorted(set(have) - wanted):
            failures.append(f"{ts.name}: \"{key[1]}\" is no text of the program any more")
        for (context, source, _), translation in have.items():
            text = translation.text or "" if translation is not None else ""
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing") or not text.strip():
                failures.append(f"{ts.name}: {context} \"{source}\" is not translated")
                continue
            if sorted(placeholder.findall(source)) != sorted(placeholder.findall(text)):
                failures.append(f"{ts.name}: \"{text}\" does not keep the placeholders of "
                                f"\"{source}\"")
            if "&" in source and text.count("&") != 1:
                failures.append(f"{ts.name}: \"{text}\" needs one access key (&)")
        out = pathlib.Path(work) / (ts.stem + ".qm")
        run = subprocess.run([lrelease, str(ts), "-qm", str(out)], capture_output=True,
                             text=True)
        said = (run.stdout + run.stderr).lower()
        if run.returncode != 0 or "warning" in said or " 0 unfinished" not in said:
            failures.append(f"{ts.name}: lrelease says: {run.stdout.strip()} {run.stderr.strip()}")
    print(f"{len(catalogues)} catalogues, {len(wanted)} texts each")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
