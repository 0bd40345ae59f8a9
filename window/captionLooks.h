// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <cstddef>
#include <functional>

class QPainter;

// A caption as painted, background and all, in the two looks it changes between (its group
// taking clicks or not), so that the repaint after every step of the activity copies pixels
// instead of drawing glyphs. Each widget keeps its own, and drops it with itself.
class CaptionLooks
{
public:
    // The look with this ink on this background (which may be clear), of this size in
    // device-independent pixels at this scale. A look not kept yet is painted by draw, onto the
    // background, in the place of the one used least lately.
    const QImage &Look(const QColor &ink, const QColor &background, const QSize &size, qreal ratio,
                       const std::function<void(QPainter &)> &draw);
    // The caption, its font or its layout changed: every look goes.
    void Forget();

private:
    struct Kept
    {
        QImage image;
        QColor ink;
        QColor background;
    };
    std::array<Kept, 2> m_kept;
    std::size_t m_last = 0;
};
