// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/captionLooks.h"

#include <QLabel>

#include <cstdint>

// A word slot of the sheet: a label that shows the word written into it, centred, and that may
// be the slot that waits for its word. Any mouse button pressed on it selects it.
//
// Assistive technology hears it by its accessible name ("row 1 shape"), and what it holds as its
// description and its value: the word, or "empty" while it shows the blank caption.
class SlotLabel : public QLabel
{
    Q_OBJECT

public:
    SlotLabel(std::int16_t row, const QString &blank, const QRect &place, QWidget *parent);

    // Changes the word shown, and tells assistive technology that what the slot holds changed:
    // QLabel tells a new text only as the name of a label that has none of its own.
    void ShowWord(const QString &caption);
    // What a listener hears the slot hold.
    QString HeardCaption() const;

    // What a press of any mouse button does, from assistive technology too.
    void Press() { emit pressed(m_row); }

    std::int16_t Row() const { return m_row; }
    bool Waiting() const { return m_waiting; }
    // Marks the slot as the one that waits (selected) or not, and tells assistive technology
    // when that changes.
    void SetWaiting(bool waiting);

signals:
    // Any mouse button, or a press from assistive technology.
    void pressed(std::int16_t row);

protected:
    // In place of QLabel's own paint, which lays a line out by the tallest face in it: a Chinese
    // or Japanese word would sink below the slot and be cut off there, and a long word be
    // clipped (tst_language checks each caption's ink lies inside its slot, in every language).
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::int16_t m_row;
    QString m_blank;
    bool m_waiting = false;
    FittedCaption m_caption;
};
