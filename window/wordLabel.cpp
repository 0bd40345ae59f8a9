// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/wordLabel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
        //: What a screen reader says a slot of the sheet holds before anything is put there.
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
    const QFontMetricsF metrics(face);
    const qreal width = std::min(metrics.horizontalAdvance(m_caption), area.width());
    const qreal left = (m_alignment & Qt::AlignHCenter) ? (area.width() - width) / 2 : 0;
    painter.setFont(face);
    // On the baseline of the label's own face, whatever face the characters come from: a word
    // in Chinese or Japanese, drawn from the system's face for that script, would otherwise be
    // laid out by that face's taller line, and sink out of the label.
    painter.drawText(area.topLeft() + QPointF(left, metrics.ascent()), m_caption);
}

void WordLabel::paintEvent(QPaintEvent *)
{
    if (text() != m_lookCaption || font() != m_lookFont) {
        m_lookCaption = text();
        m_lookFont = font();
        m_looks.Forget();
    }
    // The label is clear but for its caption: the group's frame and background show through.
    // With the keyboard focus it stands on a tint of the highlight, framed in it.
    QPainter painter(this);
    if (hasFocus())
        PaintFocus(painter);
    painter.drawImage(QPoint(0, 0),
                      m_looks.Look(palette().color(foregroundRole()), Qt::transparent, size(),
                                   devicePixelRatioF(), [this](QPainter &on) { DrawCaption(on); }));
}

void WordLabel::PaintFocus(QPainter &painter) const
{
    // On the part of the label that is its own: the words of a group overlap by a pixel, where
    // the next word lies over this one. A tint of the highlight beneath the caption, framed in
    // the highlight, in bands rather than lines, so that they cover whole device pixels at any
    // scale.
    QRect own = rect();
    if (const QWidget *group = parentWidget()) {
        const QList<WordLabel *> words =
            group->findChildren<WordLabel *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = words.indexOf(this) + 1; i > 0 && i < words.size(); ++i) {
            const QRect above = words[i]->geometry().translated(-pos());
            if (above.intersects(own) && above.top() > own.top())
                own.setBottom(above.top() - 1);
        }
    }
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor window = palette().color(QPalette::Window);
    constexpr double Tint = 0.2;
    painter.fillRect(own, QColor::fromRgbF(window.redF() * (1 - Tint) + highlight.redF() * Tint,
                                           window.greenF() * (1 - Tint) + highlight.greenF() * Tint,
                                           window.blueF() * (1 - Tint) + highlight.blueF() * Tint));
    constexpr int Frame = 2;
    painter.fillRect(QRect(own.left(), own.top(), own.width(), Frame), highlight);
    painter.fillRect(QRect(own.left(), own.bottom() + 1 - Frame, own.width(), Frame), highlight);
    painter.fillRect(QRect(own.left(), own.top() + Frame, Frame, own.height() - 2 * Frame),
                     highlight);
    painter.fillRect(
        QRect(own.right() + 1 - Frame, own.top() + Frame, Frame, own.height() - 2 * Frame),
        highlight);
}

void WordLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        // A key held down presses once.
        if (!event->isAutoRepeat())
            Press();
        return;
    }
    if (plain &&
        (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Right)) {
        event->accept();
        FocusNeighbour(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void WordLabel::FocusNeighbour(int step)
{
    QWidget *group = parentWidget();
    if (!group)
        return;
    const QList<WordLabel *> words = group->findChildren<WordLabel *>(Qt::FindDirectChildrenOnly);
    const qsizetype at = words.indexOf(this);
    for (qsizetype i = 1; i < words.size(); ++i) {
        WordLabel *next = words[(at + step * i + words.size() * i) % words.size()];
        if (next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool WordLabel::focusNextPrevChild(bool next)
{
    // QWidget hands the focus on to the next stop of the Tab order when a widget that has it is
    // disabled. A word is disabled when its group stops taking clicks, at the very step that the
    // pupil took with it; the program then gives the focus to the group that waits next, and a
    // stop in between would only be heard and seen for nothing. So a disabled word lets the focus
    // go instead (tst_formMain::aWholeSheetWithTheKeyboard checks where the focus goes).
    if (!isEnabled())
        return false;
    return QWidget::focusNextPrevChild(next);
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
