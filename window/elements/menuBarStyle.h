// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The menu bar's style: the application's, but for the item the keyboard stands on. After a lone
// Alt the menu bar takes the keyboard and the arrow keys move between its items, yet styles such
// as Fusion light an item only while its menu is open, and these items open none: the item the
// keyboard stands on is drawn as an open one then, so that it shows.
class MenuBarStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};
