#include "window/checkWord.h"

#include "window/formMain.h"

void CheckWord(FormMain &form, SlotColumn column, std::int16_t index)
{
    Q_UNUSED(form);
    Q_UNUSED(column);
    Q_UNUSED(index);
}
