// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/groupFrame.h"

#include "window/elements/accessibleChanges.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

GroupFrame::GroupFrame(const QString &title, const QRect &place, QWidget *parent)
    : QWidget(parent), m_title(title)
{
    setGeometry(place);
    setAutoFillBackground(true);
}

void GroupFrame::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    const QRect was = TitleRect();
    m_title = title;
    update(was | TitleRect());
}

QRect GroupFrame::TitleRect()
{
    if (m_title != m_laidOutTitle || font() != m_laidOutFont) {
        m_laidOutTitle = m_title;
        m_laidOutFont = font();
        const QFontMetrics metrics(m_laidOutFont);
        // Where the language reads from: at the left, or at the right.
        m_titleRect = QStyle::visualRect(
            layoutDirection(), rect(),
            {6, 0, metrics.horizontalAdvance(m_laidOutTitle) + 4, metrics.height()});
        m_frameTop = metrics.height() / 2;
        m_laidOut.setTextFormat(Qt::PlainText);
        m_laidOut.setText(m_laidOutTitle);
        m_laidOut.prepare(QTransform(), m_laidOutFont);
        m_looks.Forget();
    }
    return m_titleRect;
}

void GroupFrame::changeEvent(QEvent *event)
{
    // QWidget answers a change of the enabled state by repainting the whole group, its members
    // included, and telling assistive technology. Only the title shows whether the group takes
    // clicks, though; its frame and background stay, and each member repaints itself as far as
    // it looks different. The groups change after every step of the activity, and repainting them
    // whole takes a click past its time (the benchmark "click to its pixels"). So only the title
    // repaints here, and assistive technology is told as QWidget tells it (tst_elements checks
    // both).
    if (TakeEnabledChangeWithoutRepaint(*this, *event)) {
        update(TitleRect());
        return;
    }
    QWidget::changeEvent(event);
}

void GroupFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    PaintGroup(painter, *event);
}

void GroupFrame::PaintGroup(QPainter &painter, const QPaintEvent &event)
{
    const QRect title = TitleRect();
    const int top = m_frameTop;
    // Most repaints are for a marker or the words inside the group, clear of the frame, and for
    // the title as the group starts or stops taking clicks, whose background hides the frame
    // where it runs through the title.
    const QRect inside(2, top + 2, width() - 4, height() - top - 4);
    if (!(event.region() - inside - title).isEmpty()) {
        // An etched frame, dark then light, looks cut into the window. Its dark line takes the
        // palette's mid colour, which reads softer than the dark one beside the black words.
        QPalette etched = palette();
        etched.setColor(QPalette::Dark, etched.color(QPalette::Mid));
        qDrawShadeRect(&painter, 0, top, width(), height() - top, etched, true, 1, 0);
    }

    if (!event.rect().intersects(title))
        return;
    const QBrush &background = palette().brush(QPalette::Window);
    const QColor ink = palette().color(QPalette::WindowText);
    if (background.style() != Qt::SolidPattern) {
        // A theme's texture, say: painted as it comes, with nothing kept.
        painter.fillRect(title, background);
        painter.setPen(ink);
        DrawTitle(painter, title.topLeft());
        return;
    }
    painter.drawImage(title.topLeft(),
                      m_looks.Look(ink, background.color(), title.size(), devicePixelRatioF(),
                                   [this](QPainter &on) { DrawTitle(on, QPoint(0, 0)); }));
}

void GroupFrame::DrawTitle(QPainter &painter, const QPoint &offset) const
{
    painter.setFont(m_laidOutFont);
    const QSizeF text = m_laidOut.size();
    painter.drawStaticText(offset + QPointF((m_titleRect.width() - text.width()) / 2,
                                            (m_titleRect.height() - text.height()) / 2),
                           m_laidOut);
}
