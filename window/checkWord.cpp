#include "window/checkWord.h"

#include "window/formMain.h"

namespace {

// Writes the word into the slot if it is the right one. Words are compared exactly: case counts
// and nothing is trimmed.
bool Accept(const QLabel &word, const QString &answer, WordLabel &slot)
{
    if (word.text() != answer)
        return false;
    slot.SetCaption(word.text());
    return true;
}

} // namespace

void CheckWord(FormMain &form, SlotColumn column, std::int16_t index)
{
    // A wrong word changes nothing at all, and says nothing: the pupil simply tries again.
    const std::int16_t row = form.CurrentRow;
    switch (column) {
    case SlotColumn::Shape:
        if (Accept(*form.lblShape[index], form.ShapeAnswer[row], *form.lblRandomShape[row]))
            SelectSlot(form, row, SlotColumn::Colour);
        break;
    case SlotColumn::Colour:
        if (Accept(*form.lblColour[index], form.ColourAnswer[row], *form.lblRandomColour[row]))
            SelectSlot(form, row, SlotColumn::Size);
        break;
    case SlotColumn::Size:
        if (Accept(*form.lblSize[index], form.SizeAnswer[row], *form.lblRandomSize[row]))
            SelectSlot(form, std::int16_t((row + 1) % RowCount), SlotColumn::Picture);
        break;
    case SlotColumn::Picture:
        // Pictures are chosen, not checked.
        break;
    }
}
