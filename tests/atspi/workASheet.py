#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works one row of the sheet the way a screen reader's user does: from the desktop's
accessibility bus alone, without a pointer or a keyboard, finding every element by its name and
pressing it through its press action. Then starts a new sheet, walks the whole tree and ends the
program from its menu.

Usage: workASheet.py PICKWELL   (on an X server, inside withAccessibilityBus.sh)
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# Generous: a loaded machine may take a while to start the program or to bring its bridge to the
# bus up. Nothing here depends on how long anything takes; a step that is done is seen at once.
START_TIMEOUT = 120
STEP_TIMEOUT = 60

ROWS = 6
COLUMNS = ("picture", "shape", "colour", "size")
SHAPES = ("pyramid", "sphere", "cube", "cuboid", "cone", "cylinder")
COLOURS = ("red", "green", "yellow", "blue")
SIZES = ("big", "small")
EMPTY = "empty"
# The picture pressed; any of the six would do.
CHOSEN = "cube"
PRESS = "Press"


class Failure(Exception):
    pass


def poll(what, read, wanted, timeout=STEP_TIMEOUT):
    """Reads until wanted(value) holds, and fails with what was last read if it never does."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = read()
        except GLib.Error as error:
            value = error
        if not isinstance(value, GLib.Error) and wanted(value):
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not seen within {timeout} s; last found {value!r}")
        time.sleep(0.2)


def path_of(node):
    names = []
    while node is not None and node.getRole() != pyatspi.ROLE_DESKTOP_FRAME:
        names.append(f"{node.getRoleName()} {node.name!r}")
        node = node.parent
    return " / ".join(reversed(names))


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find_application(pid):
    def ours():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "pickwell" and app.get_process_id() == pid:
                return app
        return None

    app = poll(f'the application "pickwell" (pid {pid}) on the desktop', ours,
               lambda app: app is not None, START_TIMEOUT)
    # The application registers before its window is there.
    poll('the window of "pickwell"', lambda: app.childCount, lambda count: count > 0,
         START_TIMEOUT)
    return app


class Elements:
    """The application's nodes by role and name: a shape word and its source picture share a
    name ("cube" the label, "cube" the image)."""

    def __init__(self, app):
        self.nodes = {}
        for node in walk(app):
            self.nodes.setdefault((node.getRole(), node.name), node)

    def get(self, role, name):
        try:
            return self.nodes[(role, name)]
        except KeyError:
            raise Failure(f"expected a {Atspi.role_get_name(role)} named {name!r} "
                          f"under the application; there is none") from None

    def word(self, name):
        # The words to pick are pressed, as buttons are.
        return self.get(pyatspi.ROLE_PUSH_BUTTON, name)

    def picture(self, name):
        return self.get(pyatspi.ROLE_IMAGE, name)

    def menu_item(self, name):
        return self.get(pyatspi.ROLE_MENU_ITEM, name)

    def slot(self, row, column):
        # Every slot of the sheet is a cell of its row, the picture slot too: its name says what
        # it holds, and a role word after it would say it again.
        return self.get(pyatspi.ROLE_TABLE_CELL, f"row {row} {column}")


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    names = action_names(node)
    if PRESS not in names:
        raise Failure(f"expected {path_of(node)} to offer the action {PRESS!r}; "
                      f"it offers {names}")
    # The call returns once the program has taken the press, and the program answers every later
    # question after it. A button shows itself pressed for a moment and is clicked as that ends:
    # once it no longer shows it, whatever is read next is read after the press.
    where = path_of(node)
    if not node.queryAction().doAction(names.index(PRESS)):
        raise Failure(f"the action {PRESS!r} of {where} reported failure")
    poll(f"{where} pressed and let go", node.getState,
         lambda state: not state.contains(pyatspi.STATE_PRESSED))


def slot_names():
    return [f"row {row} {column}" for row in range(1, ROWS + 1) for column in COLUMNS]


class Sheet:
    """What the sheet's slots tell: each slot's description and which slots are selected."""

    def __init__(self, elements):
        self.slots = {f"row {row} {column}": elements.slot(row, column)
                      for row in range(1, ROWS + 1) for column in COLUMNS}

    def read(self):
        descriptions = {name: node.description for name, node in self.slots.items()}
        selected = [name for name, node in self.slots.items()
                    if node.getState().contains(pyatspi.STATE_SELECTED)]
        return descriptions, selected

    def unselectable(self):
        return [name for name, node in self.slots.items()
                if not node.getState().contains(pyatspi.STATE_SELECTABLE)]


def empty_sheet():
    return {name: EMPTY for name in slot_names()}, ["row 1 picture"]


def differences(found, expected):
    """What differs between two readings of the sheet, as a reader wants it told."""
    lines = []
    found_descriptions, found_selected = found
    expected_descriptions, expected_selected = expected
    for name in slot_names():
        if found_descriptions[name] != expected_descriptions[name]:
            lines.append(f'  "{name}" description: expected {expected_descriptions[name]!r}, '
                         f'found {found_descriptions[name]!r}')
    if found_selected != expected_selected:
        lines.append(f"  selected slots: expected {expected_selected}, found {found_selected}")
    return "\n".join(lines)


def expect_sheet(sheet, what, expected):
    try:
        poll(what, sheet.read, lambda found: found == expected)
    except Failure:
        raise Failure(f"{what}:\n{differences(sheet.read(), expected)}") from None


def expect_unchanged(sheet, what, before):
    # The press has been done when its call returns (see press), so one reading tells.
    found = sheet.read()
    if found != before:
        raise Failure(f"{what} changed the sheet:\n{differences(found, before)}")


def expect_not_pressable(sheet, node, why):
    """A word or picture in a group that takes no clicks offers no press, and asking for the
    first action all the same does nothing."""
    names = action_names(node)
    if PRESS in names:
        raise Failure(f"{path_of(node)} {why}, so it should not offer {PRESS!r}; "
                      f"it offers {names}")
    before = sheet.read()
    try:
        node.queryAction().doAction(0)
    except GLib.Error:
        pass  # There is no action to do; an error is a fair answer.
    expect_unchanged(sheet, f"doing action 0 of {path_of(node)} ({why})", before)


def work_one_row(elements, sheet):
    expect_sheet(sheet, "the new sheet: every slot empty, row 1 picture selected", empty_sheet())
    unselectable = sheet.unselectable()
    if unselectable:
        raise Failure(f"expected every slot of the sheet to be selectable; these are not: "
                      f"{unselectable}")

    press(elements.picture(CHOSEN))
    pattern = re.compile(rf"({'|'.join(SIZES)}) ({'|'.join(COLOURS)}) {CHOSEN}")
    description = poll(f'"row 1 picture" describing the picture chosen as '
                       f'"<size> <colour> {CHOSEN}"',
                       lambda: elements.slot(1, "picture").description,
                       lambda text: pattern.fullmatch(text) is not None)
    size, colour, shape = description.split(" ")
    descriptions, _ = empty_sheet()
    descriptions["row 1 picture"] = description
    expected = (dict(descriptions), ["row 1 shape"])
    expect_sheet(sheet, f'after pressing the picture "{CHOSEN}"', expected)

    # The pictures' group has stopped taking clicks: one picture a row.
    expect_not_pressable(sheet, elements.picture("sphere"),
                         "is a source picture while the row's picture is chosen")

    wrong = next(word for word in SHAPES if word != shape)
    press(elements.word(wrong))
    expect_unchanged(sheet, f'pressing the wrong shape word "{wrong}" (the picture is a {shape})',
                     expected)

    for column, word, waits_next in (("shape", shape, "row 1 colour"),
                                     ("colour", colour, "row 1 size"),
                                     ("size", size, "row 2 picture")):
        if column == "colour":
            # The sizes' group takes no clicks while a colour waits.
            expect_not_pressable(sheet, elements.word(size),
                                 "is a size word while a colour waits")
        press(elements.word(word))
        descriptions[f"row 1 {column}"] = word
        expected = (dict(descriptions), [waits_next])
        expect_sheet(sheet, f'after pressing the {column} word "{word}"', expected)


def start_new_sheet(elements, sheet):
    press(elements.menu_item("New"))
    expect_sheet(sheet, "after New: every slot empty, row 1 picture selected", empty_sheet())


def popup_of_its_item(node, parent):
    """A menu bar's item and the popup menu it opens carry the same title, as in every toolkit."""
    return node.getRole() == pyatspi.ROLE_POPUP_MENU and parent.getRole() == pyatspi.ROLE_MENU_ITEM


def expect_every_node_named(app):
    """Every node has a name of its own. Qt calls a widget that has none by the caption of the
    group that holds it, so such a node repeats its parent's name: that is how a red marker would
    show, were it a member of its group (a filler named "Sentences")."""
    unnamed = []
    for node in walk(app):
        parent = node.parent
        if not node.name:
            unnamed.append(f"{path_of(node) or node.getRoleName()} (no name)")
        elif parent is not None and parent.getRole() != pyatspi.ROLE_DESKTOP_FRAME \
                and node.name == parent.name and not popup_of_its_item(node, parent):
            unnamed.append(f"{path_of(node)} (named only after its parent)")
    if unnamed:
        raise Failure(f"expected every object under the application to have a name of its own; "
                      f"{len(unnamed)} have none:\n  " + "\n  ".join(unnamed))


def end_program(elements, program):
    press(elements.menu_item("End"))
    try:
        status = program.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"expected the program to end after End; it still runs after "
                      f"{STEP_TIMEOUT} s") from None
    if status != 0:
        raise Failure(f"expected the program to end with status 0 after End; it ended with "
                      f"{status}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = find_application(program.pid)
        # Every element is there from the start; nothing is made or dropped while the sheet is
        # worked, so the nodes found now stay valid.
        poll('"row 1 picture" under the application',
             lambda: ("row 1 picture", pyatspi.ROLE_TABLE_CELL) in
             {(node.name, node.getRole()) for node in walk(app)},
             lambda found: found)
        elements = Elements(app)
        sheet = Sheet(elements)
        work_one_row(elements, sheet)
        start_new_sheet(elements, sheet)
        expect_every_node_named(app)
        end_program(elements, program)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print("The row was worked, the sheet started anew and the program ended, all through the "
          "accessibility bus.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
