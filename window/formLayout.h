// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/formElements.h"

// Makes the window's elements in their places, as the layout in twips has them, with their
// names, captions, faces and colours, the keyboard focus order and the focus in the name box.
void MakeElements(QMainWindow &window, FormElements &ui);

// A colour word (column Colour) or a size word (column Size), by its index in its group, as it
// goes with the shape word of that index; the plain word for no shape (-1).
QString AgreeingWord(SlotColumn column, std::size_t word, int shape);
