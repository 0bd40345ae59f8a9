// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/groupFrame.h"

#include "window/announce.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

GroupFrame::GroupFrame(const QString &caption, const QRect &place, QWidget *parent)
    : QGroupBox(caption, parent)
{
    setGeometry(place);
    setAutoFillBackground(true);
}

bool GroupFrame::event(QEvent *event)
{
    // QGroupBox works out the whole look of the group for every event it gets, paints and
    // changes of state included, before it passes the event on, only to act on the shortcut of
    // a caption's access key and on the hover and keys of a group with a check box. These groups
    // have neither, and draw themselves.
    return QWidget::event(event);
}

QRect GroupFrame::CaptionRect()
{
    if (title() != m_laidOutTitle || font() != m_laidOutFont) {
        m_laidOutTitle = title();
        m_laidOutFont = font();
        const QFontMetrics metrics(m_laidOutFont);
        m_captionRect = {6, 0, metrics.horizontalAdvance(m_laidOutTitle) + 4, metrics.height()};
        m_frameTop = metrics.height() / 2;
        m_caption.setTextFormat(Qt::PlainText);
        m_caption.setText(m_laidOutTitle);
        m_caption.prepare(QTransform(), m_laidOutFont);
        m_looks.Forget();
    }
    return m_captionRect;
}

void GroupFrame::changeEvent(QEvent *event)
{
    // Only the caption shows whether the group takes clicks; its frame and background stay, and
    // each member repaints itself as far as it looks different.
    if (event->type() == QEvent::EnabledChange) {
        update(CaptionRect());
        AnnounceEnabledChange(this);
        return;
    }
    QGroupBox::changeEvent(event);
}

void GroupFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect caption = CaptionRect();
    const int top = m_frameTop;
    // Most repaints are for a marker or the words inside the group, clear of the frame, and for
    // the caption as the group starts or stops taking clicks, whose background hides the frame
    // where it runs through the caption.
    const QRect inside(2, top + 2, width() - 4, height() - top - 4);
    if (!(event->region() - inside - caption).isEmpty()) {
        // An etched frame, dark then light, looks cut into the window. Its dark line takes the
        // palette's mid colour, which reads softer than the dark one beside the black words.
        QPalette etched = palette();
        etched.setColor(QPalette::Dark, etched.color(QPalette::Mid));
        qDrawShadeRect(&painter, 0, top, width(), height() - top, etched, true, 1, 0);
    }

    if (!event->rect().intersects(caption))
        return;
    const QBrush &background = palette().brush(QPalette::Window);
    const QColor ink = palette().color(QPalette::WindowText);
    if (background.style() != Qt::SolidPattern) {
        // A theme's texture, say: painted as it comes, with nothing kept.
        painter.fillRect(caption, background);
        painter.setPen(ink);
        DrawCaption(painter, caption.topLeft());
        return;
    }
    painter.drawImage(caption.topLeft(),
                      m_looks.Look(ink, background.color(), caption.size(), devicePixelRatioF(),
                                   [this](QPainter &on) { DrawCaption(on, QPoint(0, 0)); }));
}

void GroupFrame::DrawCaption(QPainter &painter, const QPoint &offset) const
{
    painter.setFont(m_laidOutFont);
    const QSizeF text = m_caption.size();
    painter.drawStaticText(offset + QPointF((m_captionRect.width() - text.width()) / 2,
                                            (m_captionRect.height() - text.height()) / 2),
                           m_caption);
}
