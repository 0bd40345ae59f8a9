// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/rasterise.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// A pixel is outline when some point within a distance of 1 of its centre lies on another face
// (or on the background). This puts a band of exactly 2 pixels over every straight axis-parallel
// edge placed on a whole coordinate, and a band 2 pixels thick across every slanted or curved
// edge, without blending anything. The disc is sampled on rings; 64 directions are plenty at
// this scale.
bool isOutline(const Solid &solid, Vec centre)
{
    const int here = solid.face(centre);
    constexpr int directions = 64;
    constexpr std::array<double, 4> radii{0.999, 0.75, 0.5, 0.25};
    for (double r : radii) {
        for (int k = 0; k < directions; ++k) {
            const double a = 2 * pi * k / directions;
            if (solid.face({centre.x + r * std::cos(a), centre.y + r * std::sin(a)}) != here)
                return true;
        }
    }
    return false;
}

} // namespace

Rendering render(const Solid &solid, int width)
{
    Picture pic;
    pic.width = width;
    pic.height = pictureHeight;
    pic.pixels.assign(static_cast<std::size_t>(width * pictureHeight), white);

    struct Smooth
    {
        int x, y;
        double value;
    };
    std::vector<Smooth> smooth;

    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec c{x + 0.5, y + 0.5};
            const int f = solid.face(c);
            const bool edge = isOutline(solid, c);
            if (f == 0 && !edge)
                continue;
            if (x < firstInside || x > lastInside || y < firstInside || y > lastInside)
                return {{},
                        "solid leaks out of its frame at (" + std::to_string(x) + ", " +
                            std::to_string(y) + ")"};
            if (edge) {
                pic.at(x, y) = black;
            } else if (const int g = solid.flatGrey[static_cast<std::size_t>(f)]; g != 0) {
                const auto v = static_cast<std::uint8_t>(g);
                pic.at(x, y) = {v, v, v};
            } else {
                smooth.push_back({x, y, solid.shade(f, c)});
            }
        }
    }

    // Stretch the smooth shading so that its extremes are exactly the intended greys; the
    // shading functions only have to get the look right, not the numbers.
    if (!smooth.empty()) {
        const auto [lo, hi] =
            std::minmax_element(smooth.begin(), smooth.end(),
                                [](const Smooth &a, const Smooth &b) { return a.value < b.value; });
        const double v0 = lo->value;
        const double v1 = hi->value;
        for (const Smooth &s : smooth) {
            const double t = v1 > v0 ? (s.value - v0) / (v1 - v0) : 0.0;
            const auto g = static_cast<std::uint8_t>(
                std::lround(solid.smoothMin + t * (solid.smoothMax - solid.smoothMin)));
            pic.at(s.x, s.y) = {g, g, g};
        }
    }
    return {std::move(pic), {}};
}
