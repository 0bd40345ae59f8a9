// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/wordLabel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>

#include <QFontMetricsF>

#include <algorithm>

WordLabel::WordLabel(std::int16_t index, const QString &caption, const QRect &place,
                     QWidget *parent)
    : QWidget(parent), m_index(index), m_caption(caption)
{
    setGeometry(place);
    setFocusPolicy(Qt::NoFocus);
}

void WordLabel::setText(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    if (!QAccessible::isActive())
        return;
    // Without a name of its own the caption is the name.
    QAccessibleEvent change(this, accessibleName().isEmpty() ? QAccessible::NameChanged
                                                             : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&change);
}

void WordLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    m_looks.Forget();
    update();
}

QString WordLabel::HeardCaption() const
{
    if (!m_blank.isNull() && text() == m_blank)
        return tr("empty");
    return text();
}

void WordLabel::DrawCaption(QPainter &painter) const
{
    // A caption wider than its label is drawn with its letters pulled closer together.
    const QRectF area = contentsRect();
    QFont face = font();
    const qreal advance = QFontMetricsF(face).horizontalAdvance(m_caption);
    if (advance > area.width() && m_caption.size() > 1)
        face.setLetterSpacing(QFont::AbsoluteSpacing, (area.width() - advance) / m_caption.size());
    QStaticText laidOut;
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setText(m_caption);
    laidOut.prepare(QTransform(), face);
    const qreal width = std::min(QFontMetricsF(face).horizontalAdvance(m_caption), area.width());
    const qreal left = (m_alignment & Qt::AlignHCenter) ? (area.width() - width) / 2 : 0;
    painter.setFont(face);
    painter.drawStaticText(area.topLeft() + QPointF(left, 0), laidOut);
}

void WordLabel::paintEvent(QPaintEvent *)
{
    if (text() != m_lookCaption || font() != m_lookFont) {
        m_lookCaption = text();
        m_lookFont = font();
        m_looks.Forget();
    }
    // The label is clear but for its caption: the group's frame and background show through.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0),
                      m_looks.Look(palette().color(foregroundRole()), Qt::transparent, size(),
                                   devicePixelRatioF(), [this](QPainter &on) { DrawCaption(on); }));
}

void WordLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_primaryDown = true;
    emit mouseDown(m_index);
}

void WordLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_primaryDown)
        return;
    m_primaryDown = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked(m_index);
}

void WordLabel::changeEvent(QEvent *event)
{
    // A press that was cut off by the group being disabled must not turn into a click later.
    if (event->type() == QEvent::EnabledChange)
        m_primaryDown = false;
    QWidget::changeEvent(event);
}
