#pragma once

#include <cstdint>

class FormMain;

// Copies source picture i into the focus row, recoloured and resized at random, and records the
// row's right words.
void ChoosePicture(FormMain &form, std::int16_t i);
