// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/pictureBox.h"

#include "window/announce.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

PictureBox::PictureBox(std::int16_t index, const QRect &outer, QWidget *parent)
    : QWidget(parent), m_index(index),
      m_surface(outer.width() - 2 * BorderWidth, outer.height() - 2 * BorderWidth,
                QImage::Format_RGB32)
{
    setGeometry(outer);
    setFixedSize(outer.size());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_width = m_surface.width();
    m_height = m_surface.height();
    m_surface.fill(Qt::white);
    m_pixels = reinterpret_cast<QRgb *>(m_surface.bits());
    m_stride = int(m_surface.bytesPerLine() / sizeof(QRgb));
}

void PictureBox::SetPicture(const QImage &picture)
{
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    ClearDrawing();
}

void PictureBox::ScheduleRepaint()
{
    m_repaintPending = true;
    update(InnerRect());
}

QRect PictureBox::InnerRect() const
{
    return {BorderWidth, BorderWidth, m_width, m_height};
}

void PictureBox::ClearDrawing()
{
    m_surface.fill(Qt::white);
    m_pixels = reinterpret_cast<QRgb *>(m_surface.bits());
    if (!m_picture.isNull()) {
        // Unscaled at the top left; whatever lies beyond the inner area is cut off.
        const int w = std::min(m_picture.width(), InnerWidth());
        const int h = std::min(m_picture.height(), InnerHeight());
        for (int y = 0; y < h; ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
            std::copy(from, from + w, m_pixels + y * m_stride);
        }
    }
    update(InnerRect());
}

void PictureBox::ClearPicture()
{
    m_picture = QImage();
    ClearDrawing();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    m_repaintPending = false;
    QPainter painter(this);
    // A new drawing repaints only the inner area; the border stays as it was. The focus is
    // shown on the border alone: the inside is the picture, which the sheet reads.
    if (!InnerRect().contains(event->rect())) {
        if (FocusShown())
            qDrawPlainRect(&painter, rect(), palette().color(QPalette::Highlight), BorderWidth);
        else
            qDrawWinPanel(&painter, rect(), palette(), true);
    }
    // Pixels stay crisp when Qt scales the window up on a high-dpi screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(BorderWidth, BorderWidth), m_surface);
}

void PictureBox::changeEvent(QEvent *event)
{
    // A picture looks the same whether its group takes clicks or not, so enabling or disabling
    // it needs no repaint; the focus moves between groups after every step of the activity.
    if (event->type() == QEvent::EnabledChange) {
        AnnounceEnabledChange(this);
        return;
    }
    QWidget::changeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Press();
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter;
    if (!press || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down presses once.
    if (!event->isAutoRepeat())
        Press();
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_focusShown = true;
    else if (event->reason() == Qt::MouseFocusReason)
        m_focusShown = false;
    // The window coming back keeps the focus as it was shown.
    if (m_focusShown)
        update();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    if (m_focusShown)
        update();
    QWidget::focusOutEvent(event);
}

void PictureBox::TakeFocusFrom(const PictureBox &other)
{
    m_focusShown = other.FocusShown();
    setFocus(Qt::OtherFocusReason);
    if (m_focusShown)
        update();
}
