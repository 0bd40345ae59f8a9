// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/slotLabel.h"

#include "window/elements/accessibleChanges.h"

#include "window/layout/words.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

SlotLabel::SlotLabel(std::int16_t row, const QString &blank, const QRect &place, QWidget *parent)
    : QLabel(blank, parent), m_row(row), m_blank(blank)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setGeometry(place);
}

void SlotLabel::ShowWord(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    // QLabel tells of a new caption only as the name of a label that has none of its own.
    if (QAccessible::isActive()) {
        QAccessibleEvent change(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&change);
    }
}

QString SlotLabel::HeardCaption() const
{
    if (text() == m_blank)
        return EmptyDescription();
    return text();
}

void SlotLabel::SetWaiting(bool waiting)
{
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    TellWaitingChanged(*this, waiting);
}

void SlotLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_caption.Paint(painter, *this, text(), alignment());
}

void SlotLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Press();
}
