// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/captionLabel.h"

#include "window/elements/captionLooks.h"

#include <QPainter>

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    // In place of QLabel's own paint (tst_language checks that every caption's ink lies inside
    // its label, in every language).
    QPainter painter(this);
    m_caption.Paint(painter, *this, text(), alignment());
}
