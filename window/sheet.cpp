#include "window/sheet.h"

#include "window/formMain.h"

#include <QCoreApplication>

void SelectSlot(FormMain &form, std::int16_t row, SlotColumn column)
{
    for (std::int16_t i = 0; i < RowCount; ++i) {
        form.lineRandomPic[i]->setVisible(false);
        form.lineRandomShape[i]->setVisible(false);
        form.lineRandomSize[i]->setVisible(false);
        form.lineRandomColour[i]->setVisible(false);
    }

    switch (column) {
    case SlotColumn::Picture:
        form.lineRandomPic[row]->setVisible(true);
        break;
    case SlotColumn::Shape:
        form.lineRandomShape[row]->setVisible(true);
        break;
    case SlotColumn::Colour:
        form.lineRandomColour[row]->setVisible(true);
        break;
    case SlotColumn::Size:
        form.lineRandomSize[row]->setVisible(true);
        break;
    }

    form.CurrentRow = row;

    form.frmShapes->setEnabled(column == SlotColumn::Shape);
    form.frmColours->setEnabled(column == SlotColumn::Colour);
    form.frmSizes->setEnabled(column == SlotColumn::Size);
    form.frmPics->setEnabled(column == SlotColumn::Picture);
}

void StartSheet(FormMain &form)
{
    form.Random().SeedRandom();
    SelectSlot(form, 0, SlotColumn::Picture);
}

void NewSheet(FormMain &form)
{
    for (std::int16_t r = 0; r < RowCount; ++r) {
        form.lblRandomShape[r]->SetCaption(EmptySlotText);
        form.lblRandomColour[r]->SetCaption(EmptySlotText);
        form.lblRandomSize[r]->SetCaption(EmptySlotText);
        form.picRandom[r]->ClearPicture();
    }
    SelectSlot(form, 0, SlotColumn::Picture);
}

void EndProgram(FormMain &form)
{
    // Closing the window ends the program (see FormMain::closeEvent); nothing is kept or asked.
    form.close();
}
