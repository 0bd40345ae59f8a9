// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/captionLooks.h"

#include <QAbstractButton>
#include <QTimer>

#include <cstdint>

// A word to pick: a button that looks like a word on the window, its caption never clipped.
//
// The keyboard reaches it when the program gives it the focus, or by Tab: each group of words is
// one stop of the Tab order, at the word that had the focus last (the first, to begin with),
// which only a group that takes clicks offers; a click does not focus it. With the focus it shows
// it, Space or Return press it, and the arrow keys move the focus to the word before or after it
// in its group, round from the last to the first.
class WordButton : public QAbstractButton
{
    Q_OBJECT

public:
    WordButton(std::int16_t index, const QString &caption, const QRect &place, QWidget *parent);

    // Pressed as the keys or assistive technology press it.
    void Press() { click(); }
    // Whether the focus came here from the word beside it, by an arrow key, rather than into
    // the group from elsewhere: a screen reader says what the group is for only as the pupil
    // enters it.
    bool ReachedWithinItsGroup() const { return m_withinItsGroup; }

signals:
    // The word was clicked, or pressed from the keys or by assistive technology.
    void chosen(std::int16_t index, bool withTheMouse);
    // The pupil's attention is on the word, as when they would like to hear it: it took the
    // keyboard focus, or the pointer has rested on it for half a second.
    void attended();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The keyboard focus shown, beneath the caption: a tint of the highlight, framed in it, on
    // the part of the word that is its own, which it gives.
    QRect PaintFocus(QPainter &painter) const;
    QColor FocusTint() const;
    // The focus to the word step places on in this group, round the ends.
    void FocusNeighbour(int step);

    std::int16_t m_index;
    bool m_byNeighbour = false;
    bool m_withinItsGroup = false;
    // Whether the click being made comes from the mouse: any click that no mouse event of this
    // widget's makes comes from the keys or from assistive technology, whose press action clicks
    // the button.
    bool m_withTheMouse = false;
    FittedCaption m_caption;
    QTimer m_rest;
};
