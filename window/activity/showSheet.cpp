// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/showSheet.h"

#include "window/layout/words.h"

#include <QCoreApplication>

namespace {

// The words of a row's three word slots, each as `render` gives it.
template <typename Render> QString Sentence(Render render)
{
    return RowSentence(render(SlotColumn::Colour), render(SlotColumn::Size),
                       render(SlotColumn::Shape));
}

void Describe(QWidget *element, const QString &description)
{
    if (element->accessibleDescription() != description)
        element->setAccessibleDescription(description);
}

} // namespace

QString ShownWritten(const SheetState &state, std::int16_t row, SlotColumn column)
{
    const WrittenWord written = state.WrittenAt(row, column);
    if (!written.Written())
        return EmptySlotText;
    return ShownWord(column, std::size_t(written.word), written.shape);
}

QString PictureSentence(const SheetState &state, std::int16_t row)
{
    const std::int16_t shape = state.ShapeAnswer[row];
    if (shape == NoWord || !state.Drawn[row])
        return {};
    return Sentence([&](SlotColumn column) {
        return ShownWord(column, std::size_t(state.AnswerAt(row, column)), shape);
    });
}

QString SpokenWritten(const SheetState &state, std::int16_t row, SlotColumn column)
{
    const WrittenWord written = state.WrittenAt(row, column);
    if (!written.Written())
        return {};
    return SpokenWord(column, std::size_t(written.word), written.shape);
}

QString SpokenRow(const SheetState &state, std::int16_t row)
{
    if (!state.RowDone(row))
        return {};
    return Sentence([&](SlotColumn column) { return SpokenWritten(state, row, column); });
}

void ShowRow(Worksheet &sheet, std::int16_t row)
{
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size})
        (*sheet.ui.ColumnOf(column).wordSlots)[row]->ShowWord(
            ShownWritten(sheet.state, row, column));
    const QString picture = PictureSentence(sheet.state, row);
    // Told as the pupil would say it, for a screen reader that reads the slot.
    Describe(sheet.ui.picRandom[row], picture.isEmpty() ? EmptyDescription() : picture);
}

void ShowWaitingGroup(Worksheet &sheet)
{
    const FormElements &ui = sheet.ui;
    const std::int16_t row = sheet.state.CurrentRow;
    const SlotColumn waiting = sheet.state.CurrentColumn;
    const std::int16_t shape = sheet.state.ShapeAnswer[row];
    for (std::size_t i = 0; i < ui.lblColour.size(); ++i)
        ui.lblColour[i]->setText(ShownWord(SlotColumn::Colour, i, shape));
    for (std::size_t i = 0; i < ui.lblSize.size(); ++i)
        ui.lblSize[i]->setText(ShownWord(SlotColumn::Size, i, shape));

    // People count the rows from 1.
    QString what;
    const QString picture = PictureSentence(sheet.state, row);
    if (waiting == SlotColumn::Picture || picture.isEmpty())
        //: What a screen reader says of a source picture while the picture slot of row %1
        //: waits for one (rows counted from 1).
        what = QCoreApplication::translate("ShowSheet", "for row %1").arg(row + 1);
    else
        //: What a screen reader says of each word of the group that waits: for the slot of
        //: row %1, whose picture %2 shows ("big red pyramid").
        what = QCoreApplication::translate("ShowSheet", "for row %1: %2")
                   .arg(QString::number(row + 1), picture);
    // The words and pictures of the groups that take no clicks are for nothing.
    for (SlotColumn each : AllColumns) {
        const QString described = each == waiting ? what : QString();
        if (each == SlotColumn::Picture)
            for (PictureBox *source : ui.picImage)
                Describe(source, described);
        else
            for (WordButton *word : ui.ColumnOf(each).words)
                Describe(word, described);
    }
}
