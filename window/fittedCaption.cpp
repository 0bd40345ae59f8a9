// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fittedCaption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

void Draw(QPainter &painter, const QRectF &area, QFont face, const QString &caption,
          Qt::Alignment alignment)
{
    const qreal advance = QFontMetricsF(face).horizontalAdvance(caption);
    if (advance > area.width() && caption.size() > 1)
        face.setLetterSpacing(QFont::AbsoluteSpacing, (area.width() - advance) / caption.size());
    const QFontMetricsF metrics(face);
    const qreal width = std::min(metrics.horizontalAdvance(caption), area.width());
    const qreal left = (alignment & Qt::AlignHCenter) ? (area.width() - width) / 2 : 0;
    painter.setFont(face);
    // On the baseline of the widget's own face: a word in Chinese or Japanese, drawn from the
    // system's face for that script, would otherwise be laid out by that face's taller line, and
    // sink out of its widget.
    painter.drawText(area.topLeft() + QPointF(left, metrics.ascent()), caption);
}

} // namespace

void FittedCaption::Paint(QPainter &painter, const QWidget &widget, const QString &caption,
                          Qt::Alignment alignment)
{
    if (caption != m_caption || widget.font() != m_font || alignment != m_alignment) {
        m_caption = caption;
        m_font = widget.font();
        m_alignment = alignment;
        m_looks.Forget();
    }
    const QRectF area = widget.contentsRect();
    painter.drawImage(QPoint(0, 0),
                      m_looks.Look(widget.palette().color(widget.foregroundRole()), Qt::transparent,
                                   widget.size(), widget.devicePixelRatioF(), [&](QPainter &on) {
                                       Draw(on, area, m_font, caption, alignment);
                                   }));
}
