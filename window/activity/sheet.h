// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/worksheet.h"

#include <cstdint>

class QWidget;
class RandomSource;

// Shows the one marker of (row, column) and enables the one group whose clicks fit it. The colour
// and size words take the forms that go with the row's shape.
void SelectSlot(Worksheet &sheet, std::int16_t row, SlotColumn column);

void StartSheet(Worksheet &sheet, RandomSource &random);
void NewSheet(Worksheet &sheet);
void EndProgram(QWidget &formMain);
