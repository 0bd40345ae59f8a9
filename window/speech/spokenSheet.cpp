// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/speech/spokenSheet.h"

#include "window/layout/words.h"

QString SpokenPicture(const SheetState &state, std::int16_t row)
{
    const std::int16_t shape = state.ShapeAnswer[row];
    if (shape == NoWord || !state.Drawn[row])
        return {};
    const auto spoken = [&](SlotColumn column) {
        return SpokenWord(column, std::size_t(state.AnswerAt(row, column)), shape);
    };
    return RowSentence(spoken(SlotColumn::Colour), spoken(SlotColumn::Size),
                       spoken(SlotColumn::Shape));
}

QString SpokenOffered(const SheetState &state, SlotColumn column, std::size_t word)
{
    if (column == SlotColumn::Shape)
        return SpokenWord(column, word);
    return SpokenWord(column, word, state.ShapeAnswer[state.CurrentRow]);
}
