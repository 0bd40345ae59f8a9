// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/announce.h"

#include <QAccessible>
#include <QWidget>

void AnnounceEnabledChange(QWidget *widget)
{
#if QT_CONFIG(accessibility)
    // Nothing listens until assistive technology comes; it asks for the state when it does.
    if (!QAccessible::isActive())
        return;
    QAccessible::State state;
    state.disabled = true;
    QAccessibleStateChangeEvent change(widget, state);
    QAccessible::updateAccessibility(&change);
#else
    Q_UNUSED(widget);
#endif
}
