// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/captionLooks.h"

#include <QFont>
#include <QString>

class QPainter;
class QWidget;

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
