#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program never starts without one of its workers, nor with one left from an earlier build.

A build of the program alone (./run's and ./package's `--target pickwell`) builds pickwell-print
and pickwell-speak with it: CMake's own account of the targets (its file API, in a folder
configured anew) says that the program depends on both. And in the build that the tests run,
both stand beside the program, where it looks for them first, each built after every file of
its own source folder was last changed.

Usage: bothWorkers.py SOURCE_DIR SCRATCH_DIR PROGRAM
"""
import json
import os
import shutil
import subprocess
import sys

WORKERS = {"pickwell-print": "print-worker", "pickwell-speak": "speech-worker"}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def depended_on(scratch, source):
    """The names of the targets that a build of the program builds, by CMake's file API."""
    shutil.rmtree(scratch, ignore_errors=True)
    query = os.path.join(scratch, ".cmake", "api", "v1", "query")
    os.makedirs(query)
    open(os.path.join(query, "codemodel-v2"), "w").close()
    configure = subprocess.run(
        ["cmake", "-S", source, "-B", scratch, "-DBUILD_TESTING=OFF", "-DPICKWELL_TOOLS=OFF"],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    if configure.returncode != 0:
        fail("the configure of a build of the program alone failed:\n" + configure.stdout)
    reply = os.path.join(scratch, ".cmake", "api", "v1", "reply")
    index = max(name for name in os.listdir(reply) if name.startswith("codemodel-v2-"))
    with open(os.path.join(reply, index), encoding="utf-8") as file:
        model = json.load(file)
    targets = {}
    for target in model["configurations"][0]["targets"]:
        with open(os.path.join(reply, target["jsonFile"]), encoding="utf-8") as file:
            targets[target["id"]] = json.load(file)
    by_name = {each["name"]: each for each in targets.values()}
    if "pickwell" not in by_name:
        fail("the build has no target pickwell")
    seen = set()
    waiting = [by_name["pickwell"]["id"]]
    while waiting:
        for dependency in targets[waiting.pop()].get("dependencies", []):
            if dependency["id"] not in seen:
                seen.add(dependency["id"])
                waiting.append(dependency["id"])
    shutil.rmtree(scratch, ignore_errors=True)
    return {targets[each]["name"] for each in seen}


def main():
    source, scratch, program = sys.argv[1:4]
    built_with = depended_on(scratch, source)
    for worker in WORKERS:
        if worker not in built_with:
            fail(f"a build of the program alone does not build {worker}")
    beside = os.path.dirname(program)
    for worker, folder in WORKERS.items():
        path = os.path.join(beside, worker)
        if not os.access(path, os.X_OK):
            fail(f"no {worker} beside the program in {beside}")
        sources = os.path.join(source, folder)
        newest = max(os.path.getmtime(os.path.join(sources, name)) for name in os.listdir(sources))
        if os.path.getmtime(path) < newest:
            fail(f"{worker} is older than its sources in {folder}/: left from an earlier build")
    print("a build of the program builds both workers; both are beside it, up to date")


if __name__ == "__main__":
    main()
