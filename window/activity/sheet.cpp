// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/sheet.h"

#include "window/access/accessibleElements.h"
#include "window/activity/randomSource.h"
#include "window/formLayout.h"

#include <QWidget>

#include <array>
#include <cstddef>

namespace {

struct Slot
{
    std::int16_t row = 0;
    SlotColumn column = SlotColumn::Picture;
};

// Shows the colour and size words in the forms that go with the shape word of this index (-1: no
// shape yet, the plain words).
void WordsAgreeWith(const FormElements &ui, int shape)
{
    for (std::size_t i = 0; i < ui.lblColour.size(); ++i)
        ui.lblColour[i]->setText(AgreeingWord(SlotColumn::Colour, i, shape));
    for (std::size_t i = 0; i < ui.lblSize.size(); ++i)
        ui.lblSize[i]->setText(AgreeingWord(SlotColumn::Size, i, shape));
}

} // namespace

void SelectSlot(Worksheet &sheet, std::int16_t row, SlotColumn column)
{
    // A marker that stays where it is is left alone, so that it is not repainted for nothing.
    // The slots whose marker goes are kept to be told below; usually there is one.
    const Marker pointing = sheet.ui.ColumnOf(column).markers[row];
    std::array<Slot, AllColumns.size() * RowCount> leaving{};
    std::size_t left = 0;
    for (SlotColumn each : AllColumns) {
        const auto &markers = sheet.ui.ColumnOf(each).markers;
        for (std::int16_t r = 0; r < RowCount; ++r) {
            const Marker &marker = markers[r];
            if (marker == pointing || !marker.Visible())
                continue;
            marker.SetVisible(false);
            leaving[left++] = {r, each};
        }
    }
    pointing.SetVisible(true);

    sheet.state.CurrentRow = row;
    // The row's shape is the one whose word is its right shape word.
    int shape = -1;
    for (std::size_t i = 0; i < sheet.ui.lblShape.size(); ++i)
        if (sheet.ui.lblShape[i]->text() == sheet.state.ShapeAnswer[row])
            shape = int(i);
    WordsAgreeWith(sheet.ui, shape);

    for (SlotColumn each : AllColumns)
        sheet.ui.ColumnOf(each).group->setEnabled(each == column);

    // The slot whose marker shows is the one selected, for assistive technology; only the slots
    // whose marker changed can have changed.
    for (std::size_t i = 0; i < left; ++i)
        sheet.ui.MarkWaiting(leaving[i].row, leaving[i].column, false);
    sheet.ui.MarkWaiting(row, column, true);
    DescribeWaitingGroup(sheet.ui, row, column);
}

bool SheetIsDone(const FormElements &ui)
{
    for (std::int16_t r = 0; r < RowCount; ++r)
        for (const SlotLabel *slot :
             {ui.lblRandomShape[r], ui.lblRandomColour[r], ui.lblRandomSize[r]})
            if (slot->text() == EmptySlotText)
                return false;
    return true;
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
