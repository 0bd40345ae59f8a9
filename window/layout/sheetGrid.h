// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The sheet is six rows of four slots: a picture, then its shape, colour and size words.
constexpr std::int16_t RowCount = 6;

// The slot of a row: which of its four columns.
enum class SlotColumn
{
    Picture,
    Shape,
    Colour,
    Size
};

constexpr std::array<SlotColumn, 4> AllColumns{SlotColumn::Picture, SlotColumn::Shape,
                                               SlotColumn::Colour, SlotColumn::Size};
