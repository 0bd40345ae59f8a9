// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/formElements.h"

FormElements::Column FormElements::ColumnOf(SlotColumn column) const
{
    switch (column) {
    case SlotColumn::Shape:
        return {frmShapes, lineRandomShape, &lblRandomShape, lblShape};
    case SlotColumn::Colour:
        return {frmColours, lineRandomColour, &lblRandomColour, lblColour};
    case SlotColumn::Size:
        return {frmSizes, lineRandomSize, &lblRandomSize, lblSize};
    case SlotColumn::Picture:
        break;
    }
    return {frmPics, lineRandomPic, nullptr, {}};
}

QWidget *FormElements::SlotAt(std::int16_t row, SlotColumn column) const
{
    const Column parts = ColumnOf(column);
    if (parts.wordSlots)
        return (*parts.wordSlots)[row];
    return picRandom[row];
}

void FormElements::MarkWaiting(std::int16_t row, SlotColumn column, bool waiting) const
{
    const Column parts = ColumnOf(column);
    if (parts.wordSlots)
        (*parts.wordSlots)[row]->SetWaiting(waiting);
    else
        picRandom[row]->SetWaiting(waiting);
}
