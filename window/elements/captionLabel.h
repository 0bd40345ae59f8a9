// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/captionLooks.h"

#include <QLabel>

// A label of one line whose text stands on the baseline of its own face, whatever face the
// characters come from. QLabel lays a line out by the tallest face in it: a Chinese or Japanese
// word, drawn from the system's face for that script, then sinks below a label sized for the
// layout's face, and is cut off at the bottom. Here the text keeps the line a Latin word would
// have, painted as the words are.
class CaptionLabel final : public QLabel
{
    Q_OBJECT

public:
    CaptionLabel(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FittedCaption m_caption;
};
