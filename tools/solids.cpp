// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// Lambert shading with the light wrapped round to the far side, so that the brightness keeps
// falling all the way to the shadowed rim instead of flattening out into one dark grey.
double wrapped(double nDotL)
{
    return 0.5 + 0.5 * nDotL;
}

// In the picture the cylinder's end is an ellipse (a circle turned slightly away) and the body is
// that ellipse swept along the axis.
struct CylinderGeometry
{
    Vec axis{std::numbers::sqrt2 / 2, -std::numbers::sqrt2 / 2};  // towards the far end
    Vec across{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2}; // towards the lower right
    double radius = 12.5;                                         // semi-axis across the axis
    double foreshortened = 8;                                     // semi-axis along the axis
    double length = 26;
    // The axis is centred in the picture.
    Vec nearCentre = Vec{24.5, 24.5} - (length / 2) * axis;
};

struct ConeGeometry
{
    Vec apex{24.5, 3};
    Vec baseCentre{24.5, 40};
    double a = 21; // half width of the base
    double b = 6;  // half depth of the base as seen
};

// Boxes in oblique view: the front face is seen square on, the top and the right side recede up
// and to the right at 45 degrees.
Solid box(Vec frontTopLeft, double w, double h, double depth)
{
    const Vec ftl = frontTopLeft;
    const Vec ftr = ftl + Vec{w, 0};
    const Vec fbl = ftl + Vec{0, h};
    const Vec fbr = ftl + Vec{w, h};
    const Vec back{depth, -depth};
    const std::vector<Vec> top{ftl, ftr, ftr + back, ftl + back};
    const std::vector<Vec> front{ftl, ftr, fbr, fbl};
    const std::vector<Vec> side{ftr, fbr, fbr + back, ftr + back};
    Solid s;
    s.face = [=](Vec p) {
        if (inConvex(p, front))
            return 2;
        if (inConvex(p, top))
            return 1;
        if (inConvex(p, side))
            return 3;
        return 0;
    };
    s.flatGrey = {0, 192, 167, 128};
    return s;
}

} // namespace

Solid pyramid()
{
    const Vec apex{16, 3};
    const Vec backLeft{3, 41};
    const Vec front{23, 46};
    const Vec backRight{46, 39};
    const std::vector<Vec> left{apex, backLeft, front};
    const std::vector<Vec> right{apex, front, backRight};
    Solid s;
    s.face = [=](Vec p) { return inConvex(p, left) ? 1 : inConvex(p, right) ? 2 : 0; };
    s.flatGrey = {0, 192, 128, 0};
    return s;
}

Solid cylinder()
{
    const CylinderGeometry g;
    Solid s;
    s.face = [=](Vec p) {
        const Vec q = p - g.nearCentre;
        const double u = dot(q, g.across) / g.radius;      // -1 upper left .. 1 lower right
        const double t = dot(q, g.axis) / g.foreshortened; // along the axis, in end units
        if (u * u + t * t <= 1)
            return 1; // the near end
        if (std::abs(u) > 1)
            return 0;
        const double half = std::sqrt(1 - u * u);
        return t > 0 && t <= g.length / g.foreshortened + half ? 2 : 0;
    };
    // The light comes from the upper left and a little from the front.
    s.shade = [=](int f, Vec p) {
        const Vec q = p - g.nearCentre;
        const double u = std::clamp(dot(q, g.across) / g.radius, -1.0, 1.0);
        if (f == 2) {
            // Round side: its normal turns from the upper left (u = -1) through the viewer to
            // the lower right (u = 1).
            const double nx = u;
            const double nz = std::sqrt(1 - u * u);
            return wrapped(-0.62 * nx + 0.78 * nz);
        }
        // Flat end: it faces the viewer and the lower left, so it is fairly bright, with a soft
        // gradient so that it reads as lit from the same side as the body.
        const double t = dot(q, g.axis) / g.foreshortened;
        return wrapped(0.45 - 0.18 * u + 0.08 * t);
    };
    s.smoothMin = 79;
    s.smoothMax = 182;
    return s;
}

Solid cone()
{
    const ConeGeometry g;
    // The flanks touch the base ellipse where the tangents from the apex meet it.
    const double h = g.baseCentre.y - g.apex.y;
    const double ty = -g.b * g.b / h;
    const double tx = g.a * std::sqrt(1 - (ty * ty) / (g.b * g.b));
    const std::vector<Vec> flank{g.apex, g.baseCentre + Vec{-tx, ty}, g.baseCentre + Vec{tx, ty}};
    Solid s;
    s.face = [=](Vec p) {
        const Vec q = p - g.baseCentre;
        const bool inBase = (q.x * q.x) / (g.a * g.a) + (q.y * q.y) / (g.b * g.b) <= 1;
        return inBase || inConvex(p, flank) ? 1 : 0;
    };
    s.shade = [=](int, Vec p) {
        // Position across the cone at this height, -1 at the left flank to 1 at the right.
        const double halfWidth = std::max(0.5, g.a * (p.y - g.apex.y) / h);
        const double u = std::clamp((p.x - g.apex.x) / halfWidth, -1.0, 1.0);
        // The surface normal turns by asin(u); light from the left keeps falling off across
        // the whole visible half, so the cone goes from light at the left to dark at the right.
        const double turn = std::asin(u) + pi / 2; // 0 at the left flank .. pi at the right
        return std::cos(turn / 2);
    };
    s.smoothMin = 12;
    s.smoothMax = 185;
    return s;
}

Solid cuboid()
{
    return box({2, 23}, 34, 14, 11);
}

Solid cube()
{
    return box({2, 14}, 33, 33, 12);
}

Solid sphere()
{
    const Vec centre{24.5, 24.5};
    const double radius = 22.5;
    Solid s;
    s.face = [=](Vec p) { return dot(p - centre, p - centre) <= radius * radius ? 1 : 0; };
    s.shade = [=](int, Vec p) {
        const Vec q = (1 / radius) * (p - centre);
        const double nz = std::sqrt(std::max(0.0, 1 - dot(q, q)));
        const double lx = -0.5, ly = -0.55, lz = 0.67; // unit vector towards the light
        const double nDotL = q.x * lx + q.y * ly + nz * lz;
        // A soft highlight: the reflection of the light towards the viewer.
        const double rz = 2 * nDotL * nz - lz;
        const double highlight = std::pow(std::max(0.0, rz), 12);
        return wrapped(nDotL) + 0.35 * highlight;
    };
    s.smoothMin = 45;
    s.smoothMax = 249;
    return s;
}
