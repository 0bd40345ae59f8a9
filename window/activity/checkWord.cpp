// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/checkWord.h"

#include "window/activity/sheet.h"

namespace {

const std::array<QString, RowCount> &AnswersOf(const SheetState &state, SlotColumn column)
{
    switch (column) {
    case SlotColumn::Colour:
        return state.ColourAnswer;
    case SlotColumn::Size:
        return state.SizeAnswer;
    case SlotColumn::Shape:
    case SlotColumn::Picture:
        break;
    }
    return state.ShapeAnswer;
}

} // namespace

void CheckWord(Worksheet &sheet, SlotColumn column, std::int16_t index)
{
    const FormElements::Column parts = sheet.ui.ColumnOf(column);
    // Pictures are chosen, not checked.
    if (!parts.wordSlots)
        return;
    // A wrong word changes nothing at all, and says nothing: the pupil simply tries again. Words
    // are compared exactly: case counts and nothing is trimmed.
    const std::int16_t row = sheet.state.CurrentRow;
    const QString word = parts.words[index]->text();
    if (word != AnswersOf(sheet.state, column)[row])
        return;
    (*parts.wordSlots)[row]->setText(word);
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
