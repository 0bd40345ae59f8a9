// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/worksheet.h"

#include <cstdint>

class RandomSource;

// Copies source picture i into the focus row, recoloured and resized at random, and records the
// row's right words.
void ChoosePicture(Worksheet &sheet, RandomSource &random, std::int16_t i);
