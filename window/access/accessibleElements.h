// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/sheetGrid.h"

#include <QString>

#include <cstdint>

struct FormElements;

// Tells Qt's accessibility how to present the program's own elements where Qt would not say what
// they are (the sheet's slots, the group frames and the picture boxes): a slot is heard by its
// name and what it holds, and whether it waits; a picture box is a picture to press, and a group
// is heard by its title. Call it before the elements are made; calling it again changes nothing.
// Qt forgets it with the application object.
void PresentElementsAccessibly();

// While the group of a column waits, its words (or source pictures) are heard as being for the
// slot that waits: "for row 1: red small cube", "for row 2".
void DescribeWaitingGroup(const FormElements &ui, std::int16_t row, SlotColumn column);

// What a slot that holds nothing is heard to hold.
QString EmptyDescription();
