// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgb
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
};

constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};

// A picture as it is drawn, row 0 at the top; the bitmap writer turns it the way the file wants.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // row-major

    Rgb &at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgb &at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
