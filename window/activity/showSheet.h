// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/worksheet.h"

#include <QString>

#include <cstdint>

// The sheet's state rendered in the pupil's language: onto its elements (the slots' captions,
// the groups' words, what a screen reader hears of them), and as the texts the page and the
// voice take. Everything here reads the state; nothing reads a caption.

// A word slot as it shows: its word in the form it was written in, or the empty caption.
QString ShownWritten(const SheetState &state, std::int16_t row, SlotColumn column);
// What a row's picture shows, as the pupil would say it ("big red pyramid"); empty while it
// shows none.
QString PictureSentence(const SheetState &state, std::int16_t row);
// A word written into its slot as the voice reads it, and a row's three words once it is done.
QString SpokenWritten(const SheetState &state, std::int16_t row, SlotColumn column);
QString SpokenRow(const SheetState &state, std::int16_t row);

// The row's slots show what the state holds, and its picture slot is heard as its picture.
void ShowRow(Worksheet &sheet, std::int16_t row);
// The colour and size words take the forms that go with the waiting row's shape, and the
// group that waits is heard as being for the slot that waits: "for row 1: big red pyramid".
void ShowWaitingGroup(Worksheet &sheet);
