// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/formElements.h"

// Makes the window's elements in their places, as the layout in twips has them, with their
// names, captions, faces and colours, the keyboard focus order and the focus in the name box.
void MakeElements(QMainWindow &window, FormElements &ui);
