// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/icon.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <system_error>

namespace {

constexpr double pi = std::numbers::pi;

// The geometry is given on the unit square [-1, 1]^2, whatever the size in pixels.

enum Piece
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// Which piece a point of the ball belongs to. The pieces meet along the two middle lines, and
// each piece pushes one knob into a neighbour and takes one knob from another, like a jigsaw:
// red pushes into blue, blue into green, green into yellow and yellow into red.
Piece pieceAt(double x, double y)
{
    Piece p = x < 0 ? (y < 0 ? TopLeft : BottomLeft) : (y < 0 ? TopRight : BottomRight);

    // A knob: a round head on a narrower neck, standing on the dividing line. `along` is the
    // position along the line, `out` the distance into the neighbour's side.
    auto knob = [](double along, double out) {
        constexpr double at = 0.47;  // where on the half-line the knob sits
        constexpr double head = 0.2; // radius of the head
        constexpr double reach = 0.22;
        constexpr double neck = 0.11;
        if (out < 0)
            return false;
        const double da = along - at;
        const double dh = out - reach;
        return da * da + dh * dh <= head * head || (std::abs(da) <= neck && out <= reach);
    };
    if (knob(-y, x))
        p = TopLeft; // red knob into blue, on the upper half of the vertical line
    if (knob(x, y))
        p = TopRight; // blue knob into green, on the right half of the horizontal line
    if (knob(y, -x))
        p = BottomRight; // green knob into yellow, on the lower half of the vertical line
    if (knob(-x, -y))
        p = BottomLeft; // yellow knob into red, on the left half of the horizontal line
    return p;
}

} // namespace

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(0);
    constexpr double ballRadius = 0.96;
    const double pixel = 2.0 / size;                // one pixel in unit-square coordinates
    const double seam = std::max(1.0, size / 32.0); // width of the dark lines, in pixels
    const double rim = ballRadius - seam * pixel;   // inside this the ball is not edge
    const std::array<std::array<double, 3>, 4> colours{{
        {235, 25, 20}, // red
        {30, 80, 235}, // blue
        {250, 215, 0}, // yellow
        {20, 170, 40}, // green
    }};
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const double x = (i + 0.5) * pixel - 1;
            const double y = (j + 0.5) * pixel - 1;
            const double r2 = x * x + y * y;
            if (r2 > ballRadius * ballRadius)
                continue;

            // A pixel on the seam between two pieces: sample a small ring around it.
            const Piece here = pieceAt(x, y);
            bool onSeam = std::sqrt(r2) > rim;
            const double half = 0.5 * seam * pixel;
            for (int k = 0; k < 16 && !onSeam; ++k) {
                const double a = 2 * pi * k / 16;
                onSeam = pieceAt(x + half * std::cos(a), y + half * std::sin(a)) != here;
            }

            // Ball shading as for the grey sphere: wrapped diffuse light from the upper left plus
            // a white highlight.
            const double nx = x / ballRadius;
            const double ny = y / ballRadius;
            const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
            const double lx = -0.5, ly = -0.55, lz = 0.67;
            const double nDotL = nx * lx + ny * ly + nz * lz;
            const double diffuse = 0.3 + 0.7 * (0.5 + 0.5 * nDotL);
            const double rz = 2 * nDotL * nz - lz;
            const double highlight = 0.75 * std::pow(std::max(0.0, rz), 20);

            const auto &c = colours[static_cast<std::size_t>(here)];
            std::array<int, 3> rgb{};
            for (std::size_t k = 0; k < 3; ++k) {
                double v = c[k] * diffuse;
                v = v + (255 - v) * highlight;
                if (onSeam)
                    v *= 0.3;
                rgb[k] = static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
            }
            img.setPixel(i, j, qRgba(rgb[0], rgb[1], rgb[2], 255));
        }
    }
    return img;
}

std::string drawIcons(const std::filesystem::path &dir)
{
    const std::filesystem::path sizes = dir / "icons";
    std::error_code failed;
    std::filesystem::create_directories(sizes, failed);
    if (failed)
        return "cannot create " + sizes.string() + ": " + failed.message();
    auto save = [](const QImage &img, const std::filesystem::path &file) -> std::string {
        if (!img.save(QString::fromStdString(file.string()), "PNG"))
            return "cannot write " + file.string();
        return {};
    };
    if (std::string problem = save(drawIcon(32), dir / "pickwell.png"); !problem.empty())
        return problem;
    for (int size : {16, 48, 64, 128, 256}) {
        const std::string name = "pickwell-" + std::to_string(size) + ".png";
        if (std::string problem = save(drawIcon(size), sizes / name); !problem.empty())
            return problem;
    }
    return {};
}
