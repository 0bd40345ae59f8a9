// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/rasterise.h"

// The six solids of the worksheet, each as the rasteriser draws it into a 49-row picture. Flat
// faces get fixed greys; round ones are shaded smoothly between two greys.

// Square pyramid seen from the front and a little from the left: the apex stands a third of the
// way across, the front corner of the base sits low, and two faces show, the left one lit.
Solid pyramid();

// Cylinder lying on the diagonal: its round end faces the viewer at the lower left, the body
// runs away to the upper right.
Solid cylinder();

// Cone on its base: apex at the top centre, the base an ellipse seen from a little above, so only
// its front half shows as the bottom edge. The light comes from the left.
Solid cone();

// A flat box: much wider than high, with a deep top so that it reads as a box lying down.
Solid cuboid();

// A cube: the front is a square, the depth as in the flat box's proportion.
Solid cube();

// Ball lit from the upper left and the front: the highlight sits up and left of the middle, the
// shadow at the lower right rim.
Solid sphere();
