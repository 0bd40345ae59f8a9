// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/sheetState.h"
#include "window/elements/formElements.h"

// What the sheet's operations work on: the window's elements and what the sheet knows beyond
// them.
struct Worksheet
{
    FormElements ui;
    SheetState state;
};
