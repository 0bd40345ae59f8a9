// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// The layout is drawn in twips and shown at 15 twips per logical pixel (96 logical dpi);
// Qt scales logical pixels on high-dpi screens.
constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}
