// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/formElements.h"
#include "window/layout/twips.h"

class QScreen;

// Makes the window's elements in their places, as the layout in twips has them, with their
// names, captions, faces and colours, the keyboard focus order and the focus in the name box.
// Fitted into a screen, the layout takes the scale at which the whole window fits it (1 where it
// fits as drawn); otherwise it is at 1. Returns the scale.
LayoutScale MakeElements(QMainWindow &window, FormElements &ui, const QScreen *fitInto = nullptr);
