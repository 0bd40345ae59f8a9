// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/sheetState.h"

std::int16_t SheetState::AnswerAt(std::int16_t row, SlotColumn column) const
{
    switch (column) {
    case SlotColumn::Colour:
        return ColourAnswer[row];
    case SlotColumn::Size:
        return SizeAnswer[row];
    case SlotColumn::Shape:
    case SlotColumn::Picture:
        break;
    }
    return ShapeAnswer[row];
}

namespace {

// The slot's word, in a state that may or may not be changed through it.
template <typename State> auto &WrittenIn(State &state, std::int16_t row, SlotColumn column)
{
    auto &words = state.Written[row];
    switch (column) {
    case SlotColumn::Colour:
        return words.colour;
    case SlotColumn::Size:
        return words.size;
    case SlotColumn::Shape:
    case SlotColumn::Picture:
        break;
    }
    return words.shape;
}

} // namespace

WrittenWord SheetState::WrittenAt(std::int16_t row, SlotColumn column) const
{
    return WrittenIn(*this, row, column);
}

WrittenWord &SheetState::WrittenAt(std::int16_t row, SlotColumn column)
{
    return WrittenIn(*this, row, column);
}

bool SheetState::RowDone(std::int16_t row) const
{
    const RowWords &words = Written[row];
    return words.shape.Written() && words.colour.Written() && words.size.Written();
}

bool SheetState::RowRight(std::int16_t row) const
{
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size}) {
        const WrittenWord written = WrittenAt(row, column);
        if (!written.Written() || written.word != AnswerAt(row, column) ||
            written.shape != ShapeAnswer[row])
            return false;
    }
    return true;
}

bool SheetState::Done() const
{
    for (std::int16_t row = 0; row < RowCount; ++row)
        if (!RowDone(row))
            return false;
    return true;
}
