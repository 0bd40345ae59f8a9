// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The hue that each colour word gives a copy, on the colour model's 0..256 turn, by the word's
// place in the Colours group. The program keeps a table of its own; this one is written apart from
// it, so that a test comparing the program's copies with it can catch a wrong entry there, which a
// table shared with the program never could.
struct ColourHue
{
    const char *word;
    std::int16_t hue;
};

constexpr std::array<ColourHue, 4> HueTable{
    {{"red", 0}, {"green", 85}, {"yellow", 43}, {"blue", 170}}};
