// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/worksheet.h"

#include <cstdint>

// Writes the clicked word into the focus slot and moves the focus on, if the word is right.
void CheckWord(Worksheet &sheet, SlotColumn column, std::int16_t index);
