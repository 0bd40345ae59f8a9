// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout/faces.h"

#include "window/layout/sansFont.h"
#include "window/layout/twips.h"
#include "window/layout/words.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A size's steps: a pixel at the layout's 96 dpi.
constexpr double PointStep = 0.75;
// How far, in pixels, a text's width or its ink's depth may stray from growing in proportion to
// its size: each advance is rounded to a 64th of a pixel, and the words and the name's label
// keep to their proportion within a twentieth of a pixel at every size they are tried in.
constexpr double ProportionSlack = 0.1;

// How many times its slot's width the widest of the words of the language shown, every form of
// them, takes in this face: they fit at 1 or less. Once a word takes more than `enough`, the rest
// are not measured.
double WordsOverflow(const QFont &face, const LayoutScale &scale,
                     double enough = std::numeric_limits<double>::infinity())
{
    const QFontMetricsF words(face);
    double most = 0;
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size}) {
        const int room = scale.Px(column == SlotColumn::Shape ? NarrowestShapeSlot : WordSlotWidth);
        for (std::size_t word = 0; word < WordCount(column); ++word)
            for (const QString &form : ShownForms(column, word)) {
                most = std::max(most, words.horizontalAdvance(form) / room);
                if (most > enough)
                    return most;
            }
    }
    return most;
}

bool WordsFit(const QFont &face, const LayoutScale &scale)
{
    return WordsOverflow(face, scale, 1) <= 1;
}

// How far below the top of its line the caption's ink reaches, drawn on the baseline of the face
// asked for, whatever face its characters come from.
double InkBottom(const QString &caption, const QFont &face)
{
    QTextLayout layout(caption, face);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    double bottom = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            bottom = std::max(
                bottom, run.rawFont().pathForGlyph(glyphs[i]).boundingRect().bottom() + at[i].y());
    }
    return bottom + QFontMetricsF(face).ascent() - line.ascent();
}

// The largest size from `from` down, in steps of a pixel and no smaller than `least`, at which a
// text fits: overflow(points, enough) says how many times its room the text takes at that size
// (it fits at 1 or less), measured no further than it takes to tell that it is more than enough.
// Every size tried is a face the toolkit must find and load, with the faces of every other script
// the text needs, so the sizes between are not walked one by one: text grows in proportion to its
// size, within `slack` (as a part of the room), so the size that fits is worked out from the
// first measure, taken in full, and only a step above it that rounding could still let fit is
// measured as well.
template <typename Overflow>
double LargestFitting(double from, double least, double slack, Overflow overflow)
{
    const double first = overflow(from, std::numeric_limits<double>::infinity());
    if (first <= 1)
        return from;
    // Where the text would just fill its room, and the step at or below it (a size just on a
    // step stays on it, whatever the last bit of its arithmetic).
    const double steps = std::ceil((from - from / first) / PointStep - 1e-9);
    double points = std::max(from - steps * PointStep, least);
    while (points > least && overflow(points, 1) > 1)
        points = std::max(points - PointStep, least);
    for (double above = points + PointStep; above < from - PointStep / 2; above += PointStep) {
        if (first * above / from - slack > 1 || overflow(above, 1) > 1)
            break;
        points = above;
    }
    return points;
}

} // namespace

bool WordsWantTheNarrowCut(const LayoutScale &scale)
{
    const QFontMetricsF name(SansFont(scale.Points(NamePoints)));
    return !(WordsFit(SansFont(scale.Points(WordPoints)), scale) &&
             name.horizontalAdvance(NameCaption()) <= scale.Px(NameLabelWidth));
}

QFont WordFace(bool narrow, const LayoutScale &scale)
{
    if (!narrow)
        return SansFont(scale.Points(WordPoints));
    const double slack = ProportionSlack / scale.Px(NarrowestShapeSlot);
    return SansFont(LargestFitting(scale.Points(WordPoints), scale.Points(CaptionPoints), slack,
                                   [&scale](double points, double enough) {
                                       return WordsOverflow(SansFont(points, false, true), scale,
                                                            enough);
                                   }),
                    false, true);
}

QFont NameFace(bool narrow, const LayoutScale &scale)
{
    // Round letters overshoot the baseline by less than a pixel, which antialiasing shows faintly
    // or not at all.
    const double room = scale.Px(NameLabelHeight) + 1;
    const double slack = ProportionSlack / room;
    return SansFont(
        LargestFitting(scale.Points(NamePoints), scale.Points(CaptionPoints), slack,
                       [narrow, room](double points, double) {
                           return InkBottom(NameCaption(), SansFont(points, false, narrow)) / room;
                       }),
        false, narrow);
}
