// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/vec.h"

#include <cstddef>

bool inConvex(Vec p, const std::vector<Vec> &poly)
{
    // Inside means on the same side of every edge, whichever side that is: the sign of the cross
    // products then never changes.
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec a = poly[i];
        const Vec b = poly[(i + 1) % poly.size()];
        const double c = cross(b - a, p - a);
        anyPositive = anyPositive || c > 0;
        anyNegative = anyNegative || c < 0;
    }
    return !(anyPositive && anyNegative);
}
