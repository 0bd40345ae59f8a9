// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/access/keyboardFocus.h"

void FocusFollowsTheStep(const FormElements &ui, const QWidget &pressed)
{
    for (SlotColumn column : AllColumns) {
        const FormElements::Column parts = ui.ColumnOf(column);
        if (!parts.group->isEnabled())
            continue;
        if (parts.group->isAncestorOf(&pressed))
            return;
        if (column == SlotColumn::Picture)
            ui.picImage[0]->TakeKeyboardFocus();
        else
            parts.words.front()->setFocus(Qt::OtherFocusReason);
        return;
    }
}
