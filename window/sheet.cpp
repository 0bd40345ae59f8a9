// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet.h"

#include "window/accessibleElements.h"
#include "window/randomSource.h"

#include <QWidget>

void SelectSlot(Worksheet &sheet, std::int16_t row, SlotColumn column)
{
    for (SlotColumn each : AllColumns)
        for (QWidget *marker : sheet.ui.ColumnOf(each).markers)
            marker->setVisible(false);
    sheet.ui.ColumnOf(column).markers[row]->setVisible(true);

    sheet.state.CurrentRow = row;

    for (SlotColumn each : AllColumns)
        sheet.ui.ColumnOf(each).group->setEnabled(each == column);

    // The slot that waits is the one selected, for assistive technology.
    for (SlotColumn each : AllColumns)
        for (std::int16_t r = 0; r < RowCount; ++r)
            MarkWaiting(*sheet.ui.SlotAt(r, each), each == column && r == row);
}

void StartSheet(Worksheet &sheet, RandomSource &random)
{
    random.SeedRandom();
    SelectSlot(sheet, 0, SlotColumn::Picture);
}

void NewSheet(Worksheet &sheet)
{
    for (std::int16_t r = 0; r < RowCount; ++r) {
        sheet.ui.lblRandomShape[r]->setText(EmptySlotText);
        sheet.ui.lblRandomColour[r]->setText(EmptySlotText);
        sheet.ui.lblRandomSize[r]->setText(EmptySlotText);
        sheet.ui.picRandom[r]->ClearPicture();
        if (sheet.ui.picRandom[r]->accessibleDescription() != EmptyDescription())
            sheet.ui.picRandom[r]->setAccessibleDescription(EmptyDescription());
    }
    SelectSlot(sheet, 0, SlotColumn::Picture);
}

void EndProgram(QWidget &formMain)
{
    // Closing the window ends the program (see FormMain::closeEvent); nothing is kept or asked.
    formMain.close();
}
