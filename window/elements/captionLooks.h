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
    // The look with this ink on this background (which may be clear), with this halo round its
    // letters (none where invalid), of this size in device-independent pixels at this scale. A
    // look not kept yet is painted by draw, onto the background, in the place of the one used
    // least lately.
    const QImage &Look(const QColor &ink, const QColor &background, const QColor &halo,
                       const QRectF &haloArea, const QSize &size, qreal ratio,
                       const std::function<void(QPainter &)> &draw);
    const QImage &Look(const QColor &ink, const QColor &background, const QSize &size, qreal ratio,
                       const std::function<void(QPainter &)> &draw)
    {
        return Look(ink, background, QColor(), QRectF(), size, ratio, draw);
    }
    // The caption, its font or its layout changed: every look goes.
    void Forget();

private:
    struct Kept
    {
        QImage image;
        QColor ink;
        QColor background;
        QColor halo;
        QRectF haloArea;
    };
    // Waiting, not waiting, and with the keyboard focus.
    std::array<Kept, 3> m_kept;
    std::size_t m_last = 0;
};

// The ink of a word whose group takes no clicks: the palette's own where it stands at 3 : 1 at
// least against the background, else as much darker as it takes (a low-vision pupil reads the
// words before their turn); always plainly lighter than the ink of the words that wait.
QColor NotWaitingInk(const QColor &ink, const QColor &background);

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
    // The same in this ink, and where halo is valid each letter kept apart, within haloArea,
    // from what lies beneath by a narrow halo of that colour: a focus frame that the letters
    // reach into (the descenders of "pyramid" at twice the size) then never touches them.
    void Paint(QPainter &painter, const QWidget &widget, const QString &caption,
               Qt::Alignment alignment, const QColor &ink, const QColor &halo = QColor(),
               const QRectF &haloArea = QRectF());

private:
    QString m_caption;
    QFont m_font;
    Qt::Alignment m_alignment;
    CaptionLooks m_looks;
};
