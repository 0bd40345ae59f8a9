// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/checkWord.h"

#include "window/activity/sheet.h"
#include "window/activity/showSheet.h"

void CheckWord(Worksheet &sheet, SlotColumn column, std::int16_t index)
{
    // Pictures are chosen, not checked.
    if (column == SlotColumn::Picture)
        return;
    // A wrong word changes nothing at all, and says nothing: the pupil simply tries again. The
    // word is right if it is the row's right word of its group: its group shows each word once,
    // in the form that goes with the row's shape.
    SheetState &state = sheet.state;
    const std::int16_t row = state.CurrentRow;
    if (index != state.AnswerAt(row, column))
        return;
    state.WrittenAt(row, column) = {index, state.ShapeAnswer[row]};
    ShowRow(sheet, row);
    switch (column) {
    case SlotColumn::Shape:
        SelectSlot(sheet, row, SlotColumn::Colour);
        break;
    case SlotColumn::Colour:
        SelectSlot(sheet, row, SlotColumn::Size);
        break;
    case SlotColumn::Size:
    case SlotColumn::Picture:
        SelectSlot(sheet, std::int16_t((row + 1) % RowCount), SlotColumn::Picture);
        break;
    }
}
