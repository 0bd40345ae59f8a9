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
    // Without a name of its own the caption is the name.
    QAccessibleEvent change(this, accessibleName().isEmpty() ? QAccessible::NameChanged
                                                             : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&change);
}

void WordLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QString WordLabel::HeardCaption() const
{
    if (!m_blank.isNull() && text() == m_blank)
        return tr("empty");
    return text();
}

const QImage &WordLabel::LookFor(const QColor &ink, qreal ratio)
{
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    for (std::size_t i = 0; i < m_looks.size(); ++i) {
        const Look &look = m_looks[i];
        if (look.ink == ink && look.image.size() == pixels &&
            look.image.devicePixelRatio() == ratio) {
            m_lastLook = i;
            return look.image;
        }
    }
    // The look not used last makes room.
    m_lastLook = (m_lastLook + 1) % m_looks.size();
    Look &look = m_looks[m_lastLook];
    look.ink = ink;
    look.image = QImage();

    // A caption wider than its label is drawn with its letters pulled closer together.
    const QRectF area = contentsRect();
    QFont face = m_lookFont;
    const qreal advance = QFontMetricsF(face).horizontalAdvance(m_lookCaption);
    if (advance > area.width() && m_lookCaption.size() > 1)
        face.setLetterSpacing(QFont::AbsoluteSpacing,
                              (area.width() - advance) / m_lookCaption.size());
    QStaticText laidOut;
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setText(m_lookCaption);
    laidOut.prepare(QTransform(), face);
    const qreal width =
        std::min(QFontMetricsF(face).horizontalAdvance(m_lookCaption), area.width());
    const qreal left = (m_alignment & Qt::AlignHCenter) ? (area.width() - width) / 2 : 0;

    look.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    look.image.setDevicePixelRatio(ratio);
    look.image.fill(Qt::transparent);
    QPainter painter(&look.image);
    painter.setFont(face);
    painter.setPen(ink);
    painter.drawStaticText(area.topLeft() + QPointF(left, 0), laidOut);
    painter.end();
    return look.image;
}

void WordLabel::paintEvent(QPaintEvent *)
{
    if (text() != m_lookCaption || font() != m_lookFont) {
        m_lookCaption = text();
        m_lookFont = font();
        for (Look &look : m_looks)
            look.image = QImage();
    }
    const QImage &look = LookFor(palette().color(foregroundRole()), devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), look);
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
