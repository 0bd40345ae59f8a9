// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/captionLooks.h"

#include <QFont>
#include <QWidget>

#include <cstdint>

// A label that reports a press of any button (mouseDown) and a primary-button click (clicked).
// Its caption never gets clipped: a caption wider than the label is drawn with its letters
// pulled closer together.
//
// The keyboard reaches it only when the program gives it the focus (it is no stop of the Tab
// order, and a click does not focus it): then it shows the focus, Space or Return press it as a
// click does, and the arrow keys move the focus to the word before or after it in its group,
// round from the last to the first.
//
// Assistive technology hears a word by its caption. A label with an accessible name of its own (a
// sheet's slot, "row 1 shape") is heard by that name, and its caption is its description, read
// from the caption whenever it is asked for.
class WordLabel : public QWidget
{
    Q_OBJECT

public:
    WordLabel(std::int16_t index, const QString &caption, const QRect &place, QWidget *parent);

    QString text() const { return m_caption; }
    // Changes the caption, repaints it and tells assistive technology, which keeps what it has
    // read: a new name for a label heard by its caption, a new description for a slot.
    void setText(const QString &caption);

    // Where the caption stands: left or centred, at the top.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // A caption that only marks a slot still to be filled: shown as it is, heard as "empty".
    void SetBlankCaption(const QString &blank) { m_blank = blank; }
    // What a listener hears the label hold.
    QString HeardCaption() const;

    // A click, as assistive technology asks for one: a press, then a primary-button click.
    void Press()
    {
        emit mouseDown(m_index);
        emit clicked(m_index);
    }

signals:
    void mouseDown(std::int16_t index);
    void clicked(std::int16_t index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Draws the caption in the painter's pen, onto whatever is beneath.
    void DrawCaption(QPainter &painter) const;
    // The keyboard focus shown, beneath the caption.
    void PaintFocus(QPainter &painter) const;
    // The focus to the word step places on in this group, round the ends.
    void FocusNeighbour(int step);

    std::int16_t m_index;
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    QString m_blank;
    bool m_primaryDown = false;
    // The caption and font the looks were painted with.
    QString m_lookCaption;
    QFont m_lookFont;
    CaptionLooks m_looks;
};
