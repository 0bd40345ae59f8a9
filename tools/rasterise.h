// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/picture.h"
#include "tools/vec.h"

#include <array>
#include <functional>
#include <string>

// The pictures of solids are recoloured at run time by keeping each pixel's lightness and giving
// it a hue. That is why they use nothing but white, black and greys: a grey keeps its shading
// under any hue, black outlines stay black and the white background stays white. Outlines are
// exactly 2 pixels thick and hard-edged; a blended edge pixel would turn into a stray tint.

// Every picture is 49 rows high and fits a 49 x 49 picture box; the solid itself stays inside
// columns and rows 1..47 so that a 1-pixel white margin surrounds it in the box.
constexpr int pictureHeight = 49;
constexpr int firstInside = 1;
constexpr int lastInside = 47;

// A solid is described in continuous picture coordinates (pixel (i, j) covering the square
// [i, i+1) x [j, j+1)) by two functions:
//   face(p)  - which face the point lies on, 0 for the background;
//   shade(face, p) - the face's brightness at p, on any scale (smooth faces) or ignored.
// A face with a fixed grey gives it in `flatGrey`; smooth faces are scaled together so that the
// darkest pixel gets `smoothMin` and the brightest `smoothMax`.
struct Solid
{
    std::function<int(Vec)> face;
    std::function<double(int, Vec)> shade;
    std::array<int, 4> flatGrey{}; // indexed by face; 0 means "smooth"
    int smoothMin = 0;
    int smoothMax = 0;
};

// The problem is empty when the picture was drawn. A solid that reaches into the white margin is
// a mistake in its description, and its picture is not worth keeping.
struct Rendering
{
    Picture picture;
    std::string problem;
};

Rendering render(const Solid &solid, int width);
