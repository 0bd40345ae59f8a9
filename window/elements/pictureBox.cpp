// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/pictureBox.h"

#include "window/elements/accessibleChanges.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
const QRgb White = qRgb(255, 255, 255);
}

PictureBox::PictureBox(std::int16_t index, Kind kind, const QRect &outer, QWidget *parent,
                       qreal scale)
    : QWidget(parent), m_index(index), m_kind(kind), m_outer(outer.size()),
      m_width(std::max(outer.width() - 2 * BorderWidth, 0)),
      m_height(std::max(outer.height() - 2 * BorderWidth, 0)),
      m_pixels(std::size_t(m_width) * std::size_t(m_height), White)
{
    const QRect shown(qRound(outer.x() * scale), qRound(outer.y() * scale),
                      qRound(outer.width() * scale), qRound(outer.height() * scale));
    setGeometry(shown);
    setFixedSize(shown.size());
    // The border fills the box as it stands.
    if (shown.size() != outer.size() && !outer.isEmpty())
        m_shown =
            QSizeF(qreal(shown.width()) / outer.width(), qreal(shown.height()) / outer.height());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PictureBox::Surface() const
{
    return QImage(reinterpret_cast<const uchar *>(m_pixels.data()), m_width, m_height,
                  qsizetype(m_width) * qsizetype(sizeof(QRgb)), QImage::Format_RGB32);
}

void PictureBox::SetPicture(const QImage &picture)
{
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    ClearDrawing();
}

void PictureBox::ScheduleRepaint()
{
    m_repaintPending = true;
    update(Shown(InnerRect()).toAlignedRect());
}

QRect PictureBox::InnerRect() const
{
    return {BorderWidth, BorderWidth, m_width, m_height};
}

QRectF PictureBox::Shown(const QRect &place) const
{
    if (m_shown == QSizeF(1, 1))
        return place;
    // Every edge on a whole device pixel: bands and the picture side by side meet without a
    // gap, and none covers part of a device pixel that another covers too.
    const qreal device = devicePixelRatioF();
    auto edge = [device](int at, qreal scale) { return std::round(at * scale * device) / device; };
    return {QPointF(edge(place.left(), m_shown.width()), edge(place.top(), m_shown.height())),
            QPointF(edge(place.left() + place.width(), m_shown.width()),
                    edge(place.top() + place.height(), m_shown.height()))};
}

QRect PictureBox::InnerShown() const
{
    const QRectF inner = Shown(InnerRect());
    return {QPoint(int(std::ceil(inner.left())), int(std::ceil(inner.top()))),
            QPoint(int(std::floor(inner.right())) - 1, int(std::floor(inner.bottom())) - 1)};
}

void PictureBox::UpdateBorder()
{
    update(QRegion(rect()) - InnerShown());
}

void PictureBox::SetWaiting(bool waiting)
{
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    TellWaitingChanged(*this, waiting);
}

void PictureBox::ClearDrawing()
{
    std::fill(m_pixels.begin(), m_pixels.end(), White);
    if (!m_picture.isNull()) {
        // Unscaled at the top left; whatever lies beyond the inner area is cut off.
        const int w = std::min(m_picture.width(), InnerWidth());
        const int h = std::min(m_picture.height(), InnerHeight());
        for (int y = 0; y < h; ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
            std::copy(from, from + w, m_pixels.begin() + std::ptrdiff_t(y) * m_width);
        }
    }
    // A copy clears the drawing and then draws it afresh: one repaint for both.
    if (!m_repaintPending)
        ScheduleRepaint();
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
    if (!InnerShown().contains(event->rect()))
        PaintBorder(painter);
    // Pixels stay crisp when Qt scales the window up on a high-dpi screen, or the layout's scale
    // draws them larger or smaller.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_shown == QSizeF(1, 1))
        painter.drawImage(QPoint(BorderWidth, BorderWidth), Surface());
    else
        painter.drawImage(Shown(InnerRect()), Surface());
}

void PictureBox::PaintBorder(QPainter &painter) const
{
    // In bands rather than lines: a band of logical pixels covers whole device pixels at any
    // scale, and bands side by side meet without a gap, so nothing of an earlier border stays
    // (the box paints over what lies beneath without clearing it). At a scale of 1 the sunken
    // border is the classic one, pixel for pixel: dark and shadow above and to the left, light
    // and midlight below and to the right.
    // In the box's pixels at scale 1, each shown at the layout's scale.
    const int w = m_outer.width();
    const int h = m_outer.height();
    auto band = [this, &painter](int x, int y, int bw, int bh, const QColor &colour) {
        painter.fillRect(Shown(QRect(x, y, bw, bh)), colour);
    };
    if (FocusShown()) {
        const QColor ring = palette().color(QPalette::Highlight);
        band(0, 0, w, BorderWidth, ring);
        band(0, h - BorderWidth, w, BorderWidth, ring);
        band(0, BorderWidth, BorderWidth, h - 2 * BorderWidth, ring);
        band(w - BorderWidth, BorderWidth, BorderWidth, h - 2 * BorderWidth, ring);
        return;
    }
    const QPalette &colours = palette();
    // Outer: dark along the top and the left, light along the bottom and the right.
    band(0, 0, 1, h - 1, colours.color(QPalette::Dark));
    band(0, 0, w - 1, 1, colours.color(QPalette::Dark));
    band(0, h - 1, w, 1, colours.color(QPalette::Light));
    band(w - 1, 0, 1, h, colours.color(QPalette::Light));
    // Inner: shadow, then midlight.
    band(1, 1, 1, h - 3, colours.color(QPalette::Shadow));
    band(1, 1, w - 3, 1, colours.color(QPalette::Shadow));
    band(1, h - 2, w - 2, 1, colours.color(QPalette::Midlight));
    band(w - 2, 1, 1, h - 2, colours.color(QPalette::Midlight));
}

void PictureBox::changeEvent(QEvent *event)
{
    // A picture looks the same whether its group takes clicks or not.
    if (TakeEnabledChangeWithoutRepaint(*this, *event))
        return;
    QWidget::changeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Press(true);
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
        Press(false);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_focusShown = true;
    else if (event->reason() == Qt::MouseFocusReason)
        m_focusShown = false;
    // The window coming back keeps the focus as it was shown. Only a shown focus repaints, and
    // only the border: QWidget's own handlers would repaint the whole box as a click on a source
    // picture gives it the focus and again as its group, stopping to take clicks, takes it away,
    // which takes a click past its time (the benchmark "click to its pixels"; tst_choosePicture
    // counts the repaints).
    if (m_focusShown)
        UpdateBorder();
    event->accept();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    if (m_focusShown)
        UpdateBorder();
    event->accept();
}

void PictureBox::TakeKeyboardFocus()
{
    m_focusShown = true;
    setFocus(Qt::OtherFocusReason);
    UpdateBorder();
}
