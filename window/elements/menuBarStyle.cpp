// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/menuBarStyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // The pointer over an item selects it too, without the keyboard focus: that looks as before.
    // The keys are the menu bar's also where it took them as the window was not yet active, and
    // the application knows no focus widget: it is the window's, and shows.
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) &&
        !(item->state & State_Sunken) && widget &&
        (widget->hasFocus() || widget->window()->focusWidget() == widget)) {
        QStyleOptionMenuItem standing(*item);
        standing.state |= State_Sunken;
        QProxyStyle::drawControl(element, &standing, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
