// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A one-pixel line between two points in twips (horizontal or vertical) that points out the slot
// to fill next. It is there to be seen only: the group that holds it leaves it out of the members
// that assistive technology walks, as a screen reader has nothing to say about a red line.
class MarkerLine : public QWidget
{
    Q_OBJECT

public:
    MarkerLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour);

    // Showing a line in a shown group only makes it visible and paints it: see the .cpp.
    void setVisible(bool visible) override;
};
