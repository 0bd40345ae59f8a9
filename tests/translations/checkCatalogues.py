#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless every catalogue in translations/ translates every text of the program's code,
each one finished, with the same placeholders (%1, %2, ...) as the English text and, for a menu
command, one access key (&); and unless lrelease builds each without a word of warning. Also
fails if a note for translators is part of a text's key: with every note of the code reworded,
lupdate must leave every catalogue's texts translated and finished. The few of Qt's own texts
carried for Swedish and Greek (qtbase_*.ts) must be finished and build without a warning too.

The code's texts are read afresh with lupdate, into a catalogue of its own in a temporary folder,
so that a text added to the code and not yet to the catalogues is found too.

Usage: checkCatalogues.py SOURCE_DIR LUPDATE LRELEASE
"""
import pathlib
import re
import shutil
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
    # A disambiguation tells two texts apart that are the same in English, in a word or two; what a
    # text is for goes in its note (//:), which is not part of its key.
    for context, source, comment in sorted(wanted):
        if comment and (len(comment) > 40 or
                        sum(1 for c, s, _ in wanted if (c, s) == (context, source)) < 2):
            failures.append(f"{context} \"{source}\": the disambiguation \"{comment[:50]}\" "
                            "is no short tag between texts alike in English; make it a note (//:)")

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

    # The few of Qt's own texts carried for a language Qt has no catalogue of: finished, and
    # built without a warning as the program's are.
    for ts in sorted((root / "translations").glob("qtbase_*.ts")):
        for (context, source, _), translation in messages(ts).items():
            if translation is None or translation.get("type") or not (translation.text or ""):
                failures.append(f"{ts.name}: {context} \"{source}\" is not translated")
        out = pathlib.Path(work) / (ts.stem + ".qm")
        run = subprocess.run([lrelease, str(ts), "-qm", str(out)], capture_output=True,
                             text=True)
        said = (run.stdout + run.stderr).lower()
        if run.returncode != 0 or "warning" in said or " 0 unfinished" not in said:
            failures.append(f"{ts.name}: lrelease says: {run.stdout.strip()} {run.stderr.strip()}")

    # Every note reworded, in a copy of the code and of the catalogues.
    copy = pathlib.Path(work) / "reworded"
    shutil.copytree(root / "window", copy / "window")
    notes = 0
    for source in (copy / "window").rglob("*.cpp"):
        text = source.read_text()
        reworded, count = re.subn(r"^(\s*)//:(.*)$", r"\1//:\2 Reworded.", text, flags=re.M)
        source.write_text(reworded)
        notes += count
    (copy / "translations").mkdir()
    for ts in catalogues:
        shutil.copy(ts, copy / "translations" / ts.name)
    copied = sorted((copy / "translations").glob("pickwell_*.ts"))
    run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                          str(copy / "window"), "-ts", *map(str, copied)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"lupdate failed on the reworded notes: {run.stderr}")
    for ts in copied:
        for (context, source, _), translation in messages(ts).items():
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                   "vanished"):
                failures.append(f"{ts.name}: rewording the notes unfinished {context} "
                                f"\"{source}\"")
    print(f"{notes} note lines reworded: every catalogue stays finished")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
