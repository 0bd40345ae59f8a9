// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/announce.h"

#include <QWidget>

void AnnounceChange(QWidget *widget, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, change);
    QAccessible::updateAccessibility(&event);
}

void AnnounceSelection(QWidget *widget, bool selected)
{
    AnnounceChange(widget, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
}
