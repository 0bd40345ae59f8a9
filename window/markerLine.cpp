// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/markerLine.h"

#include "window/twips.h"

MarkerLine::MarkerLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour)
    : QWidget(parent)
{
    const int left = Px(std::min(x1, x2));
    const int top = Px(std::min(y1, y2));
    setGeometry(left, top, Px(std::max(x1, x2)) - left + 1, Px(std::max(y1, y2)) - top + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette lineColour = palette();
    lineColour.setColor(QPalette::Window, colour);
    setPalette(lineColour);
}
