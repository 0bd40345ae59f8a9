// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The colour model: pure conversions between a colour value (red + 256 * green + 65536 * blue)
// and hue, saturation and lightness on this program's own scales. Hue runs from 0 up to 256 for
// one full turn (red 0, yellow 256/6, green 2 * 256/6, cyan 128, blue 4 * 256/6, magenta
// 5 * 256/6), saturation from 0 (grey) to 256 (full) and lightness from 0 (black) to 255 (white).
// A component c stands for the fraction c / 256, so 255 is 0.99609375 and not 1.
//
// Every function accepts every value of its argument types and has no state.
namespace modColour {

// The first of a, b, c (in that order) that is greater than or equal to both others, so of equal
// largest values the earliest wins. If no argument qualifies (a NaN is involved) the result is c.
double Max3(double a, double b, double c);

// The first of a, b, c (in that order) that is less than or equal to both others, so of equal
// smallest values the earliest wins. If no argument qualifies (a NaN is involved) the result is c.
double Min3(double a, double b, double c);

// The lightness of a colour value: (largest + smallest component) / 2 for a real colour, so a
// multiple of 0.5 from 0 to 255. Any other 32-bit value is split by the same rule as a real
// colour; -1 (what reading outside a picture gives) has lightness 127. Returns 0 if a step fails.
double Lightness(std::int32_t colourValue);

// The colour value for hue h (0..255), saturation s (0..256) and lightness l (0..255). A hue
// outside 0..255 lies in no sextant and starts from base channels of 0. Arguments outside these
// ranges still give a defined colour value, though not a meaningful one.
std::int32_t HslToRgb(std::int16_t h, std::int16_t s, std::int16_t l);

// The saturation of a colour value, 0 to 256 for a real colour: 0 for every grey and 256 for every
// colour other than black that has a component of 0. Returns 0 for black, where a step divides by
// zero, and for any other value where a step fails.
double Saturation(std::int32_t colourValue);

// The hue of a colour value, at least 0 and below 256 for a real colour. Returns 0 for a grey
// (black and white included), whose hue is undefined, and wherever else a step fails.
double Hue(std::int32_t colourValue);

} // namespace modColour
