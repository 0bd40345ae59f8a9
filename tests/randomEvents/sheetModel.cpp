// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/randomEvents/sheetModel.h"

#include <cmath>
#include <utility>

namespace activity {

// Predicts the sheet's state from the pupil's events. Press and Release turn an event into Choose,
// Check or Select; Choose sets a row's answers, and Check fills a caption and moves the focus on
// when the word matches. The focus decides which group takes clicks, so it changes only through
// Select, which also drops held presses. The counts in reached record which situations a run has
// met.
SheetModel::SheetModel()
{
    for (auto &row : captions)
        row.fill(EmptyCaption);
}

// Moving to another row within the same column keeps the held presses. The old focus is needed to
// find them, so it is replaced last.
void SheetModel::Select(Slot to)
{
    // A group that stops taking clicks forgets the presses on its words.
    if (to.column != focus.column && focus.column != Column::Picture)
        for (bool &word : held[WordKind(focus.column)])
            reached.heldPressesDropped += int(std::exchange(word, false));
    focus = to;
}

void SheetModel::Choose(int source, double sizeDraw, double colourDraw)
{
    const int row = focus.row;
    // Steps are 1 and 2: a draw of 0.7 gives floor(1.4) + 1 = 2.
    const int sizeStep = int(std::floor(2 * sizeDraw)) + 1;
    const int colourIndex = int(std::floor(4 * colourDraw));
    draws += 2;
    // Stored in word kind order, because Check indexes the row by kind.
    answers[row] = {ShapeWords[PictureShape[source]], ColourWords[colourIndex],
                    SizeWords[sizeStep - 1]};
    pictures[row] = Chosen{source, sizeStep, colourIndex};
    ++reached.pictures;
    Select({focus.row, Column::Shape});
}

void SheetModel::Check(int kind, int index)
{
    const int row = focus.row;
    // A wrong word leaves caption and focus alone, so the pupil can try again.
    if (Word(kind, index) != answers[row][kind]) {
        ++reached.wrongWords;
        return;
    }
    ++reached.rightWords[kind];
    captions[row][kind] = Word(kind, index);
    if (kind == 2) {
        if (row == Rows - 1)
            ++reached.wraps;
        // After row 5, (5 + 1) % 6 leads back to row 0.
        Select({(row + 1) % Rows, Column::Picture});
    } else {
        Select({focus.row, ColumnOfKind(kind + 1)});
    }
}

void SheetModel::New()
{
    for (auto &row : captions)
        row.fill(EmptyCaption);
    pictures.fill(std::nullopt);
    ++reached.news;
    Select({0, Column::Picture});
}

void SheetModel::Press(const Event &event)
{
    const int kind = KindOfWord(event.element);
    if (kind >= 0) {
        if (!TakesClicks(ColumnOfKind(kind)))
            ++reached.wordsOnDisabledGroups;
        else if (event.button == Qt::LeftButton)
            held[kind][event.index] = true;
    } else if (event.element == Element::Source) {
        if (TakesClicks(Column::Picture))
            Choose(event.index, event.sizeDraw, event.colourDraw);
        else
            ++reached.picturesOnDisabledGroup;
    } else if (const auto column = ColumnOfSlot(event.element)) {
        Select({event.index, *column});
    }
}

void SheetModel::Release(const Event &event, bool inside)
{
    const int kind = KindOfWord(event.element);
    if (kind < 0 || event.button != Qt::LeftButton || !TakesClicks(ColumnOfKind(kind)))
        return;
    // The exchange comes first so that a release outside the word also ends the press.
    if (!std::exchange(held[kind][event.index], false) || !inside)
        return;
    if (event.action == Action::Release)
        ++reached.clicksFromHeldWords;
    Check(kind, event.index);
}

} // namespace activity
