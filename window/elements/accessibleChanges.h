// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QEvent;
class QWidget;

// What the program's elements tell assistive technology of their changes, where Qt has no
// property of theirs to tell it from.

// A change of the enabled state, told as QWidget tells it, without QWidget's repaint of the whole
// element: the groups change after every step of the activity, and an element whose looks do not
// change with them (a picture box; a group's frame, whose title repaints itself) would take a
// click past its time (the benchmark "click to its pixels"; tst_choosePicture counts the repaints,
// tst_elements checks what is told). True if the event was such a change, which is then done.
bool TakeEnabledChangeWithoutRepaint(QWidget &element, const QEvent &event);

// A slot of the sheet that starts or stops waiting, told as an item of a list that is selected
// or no longer is: Qt's bridge to the desktop tells a change of the selected state from these
// events, not from a state change.
void TellWaitingChanged(QWidget &slot, bool waiting);
