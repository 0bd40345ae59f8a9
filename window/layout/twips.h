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

// The layout's own scale: how many logical pixels the window gives each pixel of the layout, 1
// but where the window at the desktop's scale would not fit its screen, and smaller then. The
// desktop's scale, Qt's device pixel ratio, stays as the desktop set it; this one sizes the
// elements, their faces and their pictures within it. At 1 every length is the one above.
class LayoutScale
{
public:
    constexpr LayoutScale() = default;
    constexpr explicit LayoutScale(double factor) : m_factor(factor) {}

    constexpr double Factor() const { return m_factor; }

    // Twips (never fewer than none) to the window's pixels, to the nearest.
    constexpr int Px(int twips) const
    {
        return int(double(twips) * m_factor / TwipsPerPixel + 0.5);
    }
    QRect Rect(int left, int top, int width, int height) const
    {
        return {Px(left), Px(top), Px(width), Px(height)};
    }
    // A size of type in points at the layout's 96 dpi, at this scale.
    constexpr double Points(double points) const { return points * m_factor; }

private:
    double m_factor = 1;
};
