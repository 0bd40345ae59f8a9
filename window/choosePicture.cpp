#include "window/choosePicture.h"

#include "window/formMain.h"

void ChoosePicture(FormMain &form, std::int16_t i)
{
    Q_UNUSED(form);
    Q_UNUSED(i);
}
