// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// Points and directions in a picture's plane. The solids and the rasteriser work in continuous
// coordinates, x to the right and y downwards.
struct Vec
{
    double x = 0;
    double y = 0;
};

constexpr Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec operator*(double k, Vec a)
{
    return {k * a.x, k * a.y};
}
constexpr double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
constexpr double cross(Vec a, Vec b)
{
    return a.x * b.y - a.y * b.x;
}

// Point-in-polygon for convex polygons given in either winding order. Points exactly on an edge
// count as inside; they lie under the outline anyway.
bool inConvex(Vec p, const std::vector<Vec> &poly);
