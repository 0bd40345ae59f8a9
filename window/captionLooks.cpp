// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/captionLooks.h"

#include <QPainter>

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
