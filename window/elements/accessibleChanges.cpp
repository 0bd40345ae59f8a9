// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/accessibleChanges.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

bool TakeEnabledChangeWithoutRepaint(QWidget &element, const QEvent &event)
{
    if (event.type() != QEvent::EnabledChange)
        return false;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent change(&element, changed);
        QAccessible::updateAccessibility(&change);
    }
    return true;
}

void TellWaitingChanged(QWidget &slot, bool waiting)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent change(&slot,
                            waiting ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&change);
}
