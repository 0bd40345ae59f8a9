// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/sheet.h"

#include "window/activity/randomSource.h"
#include "window/activity/showSheet.h"

#include <QWidget>

void SelectSlot(Worksheet &sheet, std::int16_t row, SlotColumn column)
{
    const FormElements &ui = sheet.ui;
    const std::int16_t leftRow = sheet.state.CurrentRow;
    const SlotColumn leftColumn = sheet.state.CurrentColumn;
    sheet.state.CurrentRow = row;
    sheet.state.CurrentColumn = column;

    // Only the marker that goes and the one that comes change: the others are left alone, so
    // that nothing is repainted for nothing.
    const Marker pointing = ui.ColumnOf(column).markers[row];
    for (SlotColumn each : AllColumns)
        for (const Marker &marker : ui.ColumnOf(each).markers)
            if (marker != pointing && marker.Visible())
                marker.SetVisible(false);
    pointing.SetVisible(true);

    ShowWaitingGroup(sheet);
    for (SlotColumn each : AllColumns)
        ui.ColumnOf(each).group->setEnabled(each == column);

    // The slot whose marker shows is the one selected, for assistive technology.
    if (leftRow != row || leftColumn != column)
        ui.MarkWaiting(leftRow, leftColumn, false);
    ui.MarkWaiting(row, column, true);
}

void StartSheet(Worksheet &sheet, RandomSource &random)
{
    random.SeedRandom();
    SelectSlot(sheet, 0, SlotColumn::Picture);
}

void NewSheet(Worksheet &sheet)
{
    // The slots are emptied; the rows' right words stay, as a picture chosen last left them.
    sheet.state.Written = {};
    sheet.state.Drawn = {};
    for (std::int16_t r = 0; r < RowCount; ++r) {
        sheet.ui.picRandom[r]->ClearPicture();
        ShowRow(sheet, r);
    }
    SelectSlot(sheet, 0, SlotColumn::Picture);
}

void EndProgram(QWidget &formMain)
{
    // Closing the window ends the program (see FormMain::closeEvent); nothing is kept or asked.
    formMain.close();
}
