// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/sheetGrid.h"

#include <QString>

#include <array>
#include <cstdint>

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
