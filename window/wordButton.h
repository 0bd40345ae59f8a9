// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/fittedCaption.h"
#include "window/pressedBy.h"

#include <QAbstractButton>

#include <cstdint>

// A word to pick: a button that looks like a word on the window, its caption never clipped.
//
// The keyboard reaches it only when the program gives it the focus (it is no stop of the Tab
// order, and a click does not focus it): then it shows the focus, Space or Return press it, and
// the arrow keys move the focus to the word before or after it in its group, round from the
// last to the first.
class WordButton : public QAbstractButton
{
    Q_OBJECT

public:
    WordButton(std::int16_t index, const QString &caption, const QRect &place, QWidget *parent);

signals:
    // The word was clicked, pressed from the keys or by assistive technology.
    void chosen(std::int16_t index, PressedBy by);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The keyboard focus shown, beneath the caption.
    void PaintFocus(QPainter &painter) const;
    // The focus to the word step places on in this group, round the ends.
    void FocusNeighbour(int step);
    // Sends the click that the base class would, saying where it came from.
    void ClickBy(PressedBy by, const std::function<void()> &click);

    std::int16_t m_index;
    // Where the click being made comes from; any click that no event of this widget's makes
    // comes from assistive technology, whose press action clicks the button.
    PressedBy m_by = PressedBy::AssistiveTechnology;
    FittedCaption m_caption;
};
