// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

constexpr std::int16_t RowCount = 6;

// The slot of a row that has the focus. It is not stored: it is which marker shows and which
// group takes clicks.
enum class SlotColumn
{
    Picture,
    Shape,
    Colour,
    Size
};

constexpr std::array<SlotColumn, 4> AllColumns{SlotColumn::Picture, SlotColumn::Shape,
                                               SlotColumn::Colour, SlotColumn::Size};

// The caption of a word slot that has not been filled yet.
inline const QString EmptySlotText = QStringLiteral("...............");

// What the sheet knows beyond what it shows: the focus row and the right words of every row.
struct SheetState
{
    std::int16_t CurrentRow = 0;
    std::array<QString, RowCount> ShapeAnswer;
    std::array<QString, RowCount> ColourAnswer;
    std::array<QString, RowCount> SizeAnswer;
};
