#pragma once

#include "window/sheet.h"

#include <cstdint>

class FormMain;

// Writes the clicked word into the focus slot and moves the focus on, if the word is right.
void CheckWord(FormMain &form, SlotColumn column, std::int16_t index);
