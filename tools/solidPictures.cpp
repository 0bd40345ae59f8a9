// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/solidPictures.h"

#include "tools/bmpWriter.h"
#include "tools/rasterise.h"
#include "tools/solids.h"

namespace {

// Five pictures are 50 columns wide and the cube 51. Everything past column 48 lies outside the
// 49-pixel picture box and never shows: the pyramid's last column carries a strip of
// (160, 160, 164), the cube's two extra columns stay white.
void addPyramidStrip(Picture &pic)
{
    for (int y = 0; y < pic.height; ++y)
        pic.at(49, y) = {160, 160, 164};
}

struct SolidPicture
{
    const char *file;
    Solid (*solid)();
    int width;
    void (*touchUp)(Picture &) = nullptr;
};

} // namespace

std::string drawPictures(const std::filesystem::path &dir)
{
    const SolidPicture pictures[] = {
        {"pyramid.bmp", pyramid, 50, addPyramidStrip},
        {"cylinder.bmp", cylinder, 50},
        {"cone.bmp", cone, 50},
        {"cuboid.bmp", cuboid, 50},
        {"cube.bmp", cube, 51},
        {"sphere.bmp", sphere, 50},
    };
    // One at a time, stopping at the first failure, so that a fault in one solid leaves the files
    // after it as they were.
    for (const SolidPicture &p : pictures) {
        Rendering drawn = render(p.solid(), p.width);
        if (!drawn.problem.empty())
            return drawn.problem;
        if (p.touchUp)
            p.touchUp(drawn.picture);
        if (std::string problem = writeBmp(dir / p.file, drawn.picture); !problem.empty())
            return problem;
    }
    return {};
}
