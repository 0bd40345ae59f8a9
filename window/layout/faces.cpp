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

namespace {

// Whether the words of the language shown, every form of them, fit their slots in this face.
bool WordsFit(const QFont &face)
{
    const QFontMetricsF words(face);
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size}) {
        const int room = Px(column == SlotColumn::Shape ? NarrowestShapeSlot : WordSlotWidth);
        for (std::size_t word = 0; word < WordCount(column); ++word)
            for (const QString &form : ShownForms(column, word))
                if (words.horizontalAdvance(form) > room)
                    return false;
    }
    return true;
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

} // namespace

QString NameCaption()
{
    //: The label before the box where the pupil types their name, in large type (24 points,
    //: about 100 pixels wide); the printed page puts it before the name too. Keep it short.
    return QCoreApplication::translate("FormMain", "Name:");
}

bool WordsWantTheNarrowCut()
{
    const QFontMetricsF name(SansFont(NamePoints));
    return !(WordsFit(SansFont(WordPoints)) &&
             name.horizontalAdvance(NameCaption()) <= Px(NameLabelWidth));
}

QFont WordFace(bool narrow)
{
    QFont face = SansFont(WordPoints, false, narrow);
    for (double points = WordPoints - 0.75; narrow && !WordsFit(face) && points >= CaptionPoints;
         points -= 0.75)
        face = SansFont(points, false, true);
    return face;
}

QFont NameFace(bool narrow)
{
    double points = NamePoints;
    QFont face = SansFont(points, false, narrow);
    // Round letters overshoot the baseline by less than a pixel, which antialiasing shows faintly
    // or not at all.
    while (InkBottom(NameCaption(), face) > Px(NameLabelHeight) + 1 && points > CaptionPoints) {
        points -= 0.75;
        face = SansFont(points, false, narrow);
    }
    return face;
}
