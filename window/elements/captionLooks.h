// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>

class QPainter;
class QWidget;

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

// Where a line this wide starts within an area that wide, placed as the alignment says, and
// from the right for a widget of a language read from the right.
qreal LineStart(const QWidget &widget, Qt::Alignment alignment, qreal areaWidth, qreal width);

// A word's caption as the words and the sheet's slots show it: on the baseline of the widget's
// own face, whatever face the characters come from, and never clipped: a caption wider than its
// widget is drawn with its letters pulled closer together. Painted once per look and then copied,
// so that the repaints after every step of the activity draw no glyphs.
class FittedCaption
{
public:
    // Paints caption onto the widget, over whatever is beneath, in the widget's text colour.
    void Paint(QPainter &painter, const QWidget &widget, const QString &caption,
               Qt::Alignment alignment);

private:
    QString m_caption;
    QFont m_font;
    Qt::Alignment m_alignment;
    CaptionLooks m_looks;
};
