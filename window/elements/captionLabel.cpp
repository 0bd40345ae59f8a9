// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/captionLabel.h"

#include "window/elements/captionLooks.h"

#include <QFontMetricsF>
#include <QPainter>

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    // In place of QLabel's own paint (tst_language checks that every caption's ink lies inside
    // its label, in every language).
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const QRectF area = contentsRect();
    const qreal width = metrics.horizontalAdvance(text());
    const qreal left = area.left() + LineStart(*this, alignment(), area.width(), width);
    if (layoutDirection() == Qt::RightToLeft)
        painter.setLayoutDirection(Qt::RightToLeft);
    painter.drawText(QPointF(left, area.top() + metrics.ascent()), text());
}
