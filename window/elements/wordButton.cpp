// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/wordButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

WordButton::WordButton(std::int16_t index, const QString &caption, const QRect &place,
                       QWidget *parent)
    : QAbstractButton(parent), m_index(index)
{
    setText(caption);
    setGeometry(place);
    setFocusPolicy(Qt::NoFocus);
    // A word on the window, not a raised button: its ink is the window's text colour.
    setForegroundRole(QPalette::WindowText);
    connect(this, &QAbstractButton::clicked, this,
            [this] { emit chosen(m_index, m_withTheMouse); });
    constexpr int RestMs = 500;
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMs);
    connect(&m_rest, &QTimer::timeout, this, &WordButton::attended);
}

void WordButton::paintEvent(QPaintEvent *)
{
    // The button is clear but for its caption: the group's frame and background show through.
    // With the keyboard focus it stands on a tint of the highlight, framed in it.
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Window);
    // A word whose group takes no clicks is lighter than one that waits, and still readable.
    const QColor ink =
        isEnabled() ? palette().color(QPalette::Active, foregroundRole())
                    : NotWaitingInk(palette().color(QPalette::Disabled, foregroundRole()), window);
    if (!hasFocus()) {
        m_caption.Paint(painter, *this, text(), Qt::AlignLeft | Qt::AlignTop, ink, QColor());
        return;
    }
    // The letters reach into the frame (the descenders into its foot, a first letter's stem
    // into its side): there it stays apart from them. Its sides keep their outermost device
    // pixels all the way up; its foot gives way wholly to a descender that reaches its last
    // row, as at the plain scale.
    const QRect own = PaintFocus(painter);
    const qreal pixel = 1 / devicePixelRatioF();
    m_caption.Paint(painter, *this, text(), Qt::AlignLeft | Qt::AlignTop, ink, FocusTint(),
                    QRectF(own).adjusted(pixel, pixel, -pixel, 0));
}

QColor WordButton::FocusTint() const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor window = palette().color(QPalette::Window);
    constexpr double Tint = 0.2;
    return QColor::fromRgbF(window.redF() * (1 - Tint) + highlight.redF() * Tint,
                            window.greenF() * (1 - Tint) + highlight.greenF() * Tint,
                            window.blueF() * (1 - Tint) + highlight.blueF() * Tint);
}

QRect WordButton::PaintFocus(QPainter &painter) const
{
    // On the part of the word that is its own: the words of a group overlap by a pixel, where
    // the next word lies over this one. A tint of the highlight beneath the caption, framed in
    // the highlight, in bands rather than lines, so that they cover whole device pixels at any
    // scale.
    QRect own = rect();
    if (const QWidget *group = parentWidget()) {
        const QList<WordButton *> words =
            group->findChildren<WordButton *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = words.indexOf(this) + 1; i > 0 && i < words.size(); ++i) {
            const QRect above = words[i]->geometry().translated(-pos());
            if (above.intersects(own) && above.top() > own.top())
                own.setBottom(above.top() - 1);
        }
    }
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.fillRect(own, FocusTint());
    constexpr int Frame = 2;
    painter.fillRect(QRect(own.left(), own.top(), own.width(), Frame), highlight);
    painter.fillRect(QRect(own.left(), own.bottom() + 1 - Frame, own.width(), Frame), highlight);
    painter.fillRect(QRect(own.left(), own.top() + Frame, Frame, own.height() - 2 * Frame),
                     highlight);
    painter.fillRect(
        QRect(own.right() + 1 - Frame, own.top() + Frame, Frame, own.height() - 2 * Frame),
        highlight);
    return own;
}

void WordButton::keyPressEvent(QKeyEvent *event)
{
    // Space presses the word as it presses any button; Return and Enter, which a plain button
    // leaves to a dialog's default button, press it too, for there is no other here.
    const int key = event->key();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // A key held down presses once.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    // The arrows go round the words of the group, whose order is the reading order, rather than
    // on along the Tab order as a plain button's arrows do.
    if (plain &&
        (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Right)) {
        // Left goes back where the language reads from the left, on where it reads from the
        // right, as the eye reads.
        const Qt::Key back = layoutDirection() == Qt::RightToLeft ? Qt::Key_Right : Qt::Key_Left;
        FocusNeighbour(key == Qt::Key_Up || key == back ? -1 : 1);
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void WordButton::focusInEvent(QFocusEvent *event)
{
    // The word with the focus is its group's stop of the Tab order from now on.
    if (QWidget *group = parentWidget())
        for (WordButton *word : group->findChildren<WordButton *>(Qt::FindDirectChildrenOnly))
            word->setFocusPolicy(word == this ? Qt::TabFocus : Qt::NoFocus);
    // Told before the focus itself, which Qt tells once this event is done: a screen reader
    // then reads what the word is for afresh.
    const bool within = std::exchange(m_byNeighbour, false);
    if (within != m_withinItsGroup) {
        m_withinItsGroup = within;
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    QAbstractButton::focusInEvent(event);
    // The keys, or the step just taken, brought the pupil here. A focus that only comes back (a
    // menu closed, the window raised again) brings nothing new to hear.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        emit attended();
    }
}

void WordButton::enterEvent(QEnterEvent *event)
{
    m_rest.start();
    QAbstractButton::enterEvent(event);
}

void WordButton::leaveEvent(QEvent *event)
{
    m_rest.stop();
    QAbstractButton::leaveEvent(event);
}

void WordButton::mousePressEvent(QMouseEvent *event)
{
    // A word clicked is heard as it is chosen.
    m_rest.stop();
    QAbstractButton::mousePressEvent(event);
}

void WordButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class clicks as the primary button is released over the word.
    m_withTheMouse = true;
    QAbstractButton::mouseReleaseEvent(event);
    m_withTheMouse = false;
}

void WordButton::FocusNeighbour(int step)
{
    QWidget *group = parentWidget();
    if (!group)
        return;
    const QList<WordButton *> words = group->findChildren<WordButton *>(Qt::FindDirectChildrenOnly);
    const qsizetype at = words.indexOf(this);
    for (qsizetype i = 1; i < words.size(); ++i) {
        WordButton *next = words[(at + step * i + words.size() * i) % words.size()];
        if (next->isEnabled()) {
            next->m_byNeighbour = true;
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
