// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// A sans-serif face at a size in points. Fonts are sized in pixels at the layout's 96 dpi so that
// a desktop with another font dpi cannot push a word out of its slot. The narrow cut of the same
// face sets the words of a language whose words are too long for their slots in the regular one.
QFont SansFont(double points, bool bold = false, bool narrow = false);

// The size in points of a font made by SansFont.
double PointSize(const QFont &font);
