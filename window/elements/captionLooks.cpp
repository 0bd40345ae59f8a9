// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/captionLooks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>

const QImage &CaptionLooks::Look(const QColor &ink, const QColor &background, const QSize &size,
                                 qreal ratio, const std::function<void(QPainter &)> &draw)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        const Kept &kept = m_kept[i];
        if (kept.ink == ink && kept.background == background && kept.image.size() == pixels &&
            kept.image.devicePixelRatio() == ratio) {
            m_last = i;
            return kept.image;
        }
    }
    m_last = (m_last + 1) % m_kept.size();
    Kept &kept = m_kept[m_last];
    // On an opaque background the glyphs blend with it exactly as they would painted straight
    // onto the window, whose own pixels are opaque too; on a clear one they are blended when
    // the look is painted.
    kept.image = QImage(pixels, background.alpha() == 255 ? QImage::Format_RGB32
                                                          : QImage::Format_ARGB32_Premultiplied);
    kept.image.setDevicePixelRatio(ratio);
    kept.image.fill(background);
    kept.ink = ink;
    kept.background = background;
    QPainter painter(&kept.image);
    painter.setPen(ink);
    draw(painter);
    return kept.image;
}

void CaptionLooks::Forget()
{
    for (Kept &kept : m_kept)
        kept.image = QImage();
}

qreal LineStart(const QWidget &widget, Qt::Alignment alignment, qreal areaWidth, qreal width)
{
    const Qt::Alignment placed = QStyle::visualAlignment(widget.layoutDirection(), alignment);
    if (placed & Qt::AlignHCenter)
        return (areaWidth - width) / 2;
    return (placed & Qt::AlignRight) ? areaWidth - width : 0;
}

namespace {

void Draw(QPainter &painter, const QWidget &widget, const QRectF &area, QFont face,
          const QString &caption, Qt::Alignment alignment)
{
    const qreal advance = QFontMetricsF(face).horizontalAdvance(caption);
    if (advance > area.width() && caption.size() > 1)
        face.setLetterSpacing(QFont::AbsoluteSpacing, (area.width() - advance) / caption.size());
    const QFontMetricsF metrics(face);
    const qreal width = std::min(metrics.horizontalAdvance(caption), area.width());
    const qreal left = LineStart(widget, alignment, area.width(), width);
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
                                       // Read from the right, a caption starts at the right, and is
                                       // laid out from there.
                                       if (widget.layoutDirection() == Qt::RightToLeft)
                                           on.setLayoutDirection(Qt::RightToLeft);
                                       Draw(on, widget, area, m_font, caption, alignment);
                                   }));
}
