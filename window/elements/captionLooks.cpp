// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/captionLooks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

const QImage &CaptionLooks::Look(const QColor &ink, const QColor &background, const QColor &halo,
                                 const QRectF &haloArea, const QSize &size, qreal ratio,
                                 const std::function<void(QPainter &)> &draw)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        const Kept &kept = m_kept[i];
        if (kept.ink == ink && kept.background == background && kept.halo == halo &&
            kept.haloArea == haloArea && kept.image.size() == pixels &&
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
    kept.halo = halo;
    kept.haloArea = haloArea;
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

namespace {

// Relative luminance and contrast ratio, as WCAG reckons them.
double Luminance(const QColor &colour)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor NotWaitingInk(const QColor &ink, const QColor &background)
{
    // With room above 3 : 1 for the edges of the letters, which antialiasing lightens.
    constexpr double Wanted = 3.5;
    QColor darker = ink;
    const bool onLight = Luminance(background) > 0.5;
    for (int step = 0; step < 64 && Contrast(darker, background) < Wanted; ++step)
        darker = onLight ? darker.darker(105) : darker.lighter(105);
    return darker;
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
          const QString &caption, Qt::Alignment alignment, const QColor &halo,
          const QRectF &haloArea)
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
    const QPointF baseline = area.topLeft() + QPointF(left, metrics.ascent());
    if (halo.isValid()) {
        // A device pixel and more on every side of every letter, at any scale, and sharp, so
        // that it takes nothing from the frame's outermost pixels.
        QPainterPath letters;
        letters.addText(baseline, face, caption);
        const qreal haloWidth = 3 / painter.device()->devicePixelRatioF();
        painter.save();
        painter.setClipRect(haloArea);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.strokePath(letters,
                           QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.restore();
    }
    painter.drawText(baseline, caption);
}

} // namespace

void FittedCaption::Paint(QPainter &painter, const QWidget &widget, const QString &caption,
                          Qt::Alignment alignment)
{
    Paint(painter, widget, caption, alignment, widget.palette().color(widget.foregroundRole()));
}

void FittedCaption::Paint(QPainter &painter, const QWidget &widget, const QString &caption,
                          Qt::Alignment alignment, const QColor &ink, const QColor &halo,
                          const QRectF &haloArea)
{
    if (caption != m_caption || widget.font() != m_font || alignment != m_alignment) {
        m_caption = caption;
        m_font = widget.font();
        m_alignment = alignment;
        m_looks.Forget();
    }
    const QRectF area = widget.contentsRect();
    painter.drawImage(QPoint(0, 0),
                      m_looks.Look(ink, Qt::transparent, halo, haloArea, widget.size(),
                                   widget.devicePixelRatioF(), [&](QPainter &on) {
                                       // Read from the right, a caption starts at the right, and is
                                       // laid out from there.
                                       if (widget.layoutDirection() == Qt::RightToLeft)
                                           on.setLayoutDirection(Qt::RightToLeft);
                                       Draw(on, widget, area, m_font, caption, alignment, halo,
                                            haloArea);
                                   }));
}
