// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/sheetGrid.h"

#include <array>
#include <cstdint>

// No word: a row without a picture has no right words, a slot without a word holds none.
constexpr std::int16_t NoWord = -1;

// A word written into a slot: which word of its group, in the form that goes with which shape
// (the form shown as it was written; a later picture of another shape does not change it).
struct WrittenWord
{
    std::int16_t word = NoWord;
    std::int16_t shape = NoWord;

    bool Written() const { return word != NoWord; }
    friend bool operator==(const WrittenWord &, const WrittenWord &) = default;
};

// What the sheet holds, as words by their index in their groups: the one truth from which its
// slots, its page, its voice and what a screen reader hears are each rendered in the pupil's
// language. Nothing is read back from a caption.
struct SheetState
{
    // The slot that waits.
    std::int16_t CurrentRow = 0;
    SlotColumn CurrentColumn = SlotColumn::Picture;
    // The right words of each row's picture: the shape word's index, and the colour and size
    // words' (in the forms that go with that shape). NoWord until a picture is chosen.
    std::array<std::int16_t, RowCount> ShapeAnswer{NoWord, NoWord, NoWord, NoWord, NoWord, NoWord};
    std::array<std::int16_t, RowCount> ColourAnswer{NoWord, NoWord, NoWord, NoWord, NoWord, NoWord};
    std::array<std::int16_t, RowCount> SizeAnswer{NoWord, NoWord, NoWord, NoWord, NoWord, NoWord};
    // Whether a row's picture slot shows the picture its right words name: New clears the
    // pictures and leaves the right words.
    std::array<bool, RowCount> Drawn{};
    // What each row's shape, colour and size slots hold.
    struct RowWords
    {
        WrittenWord shape, colour, size;
        friend bool operator==(const RowWords &, const RowWords &) = default;
    };
    std::array<RowWords, RowCount> Written{};

    // The right word of a row's word column, and what its slot holds.
    std::int16_t AnswerAt(std::int16_t row, SlotColumn column) const;
    WrittenWord WrittenAt(std::int16_t row, SlotColumn column) const;
    WrittenWord &WrittenAt(std::int16_t row, SlotColumn column);
    // Whether every word slot of the sheet holds a word, and every one of this row's.
    bool Done() const;
    bool RowDone(std::int16_t row) const;
    // Whether each of the row's slots holds the right word of the row's picture, in its form: a
    // row whose picture was chosen again holds the words of the one before until they are
    // written anew.
    bool RowRight(std::int16_t row) const;
};
