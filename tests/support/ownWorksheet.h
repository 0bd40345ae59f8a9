// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/scriptedRandom.h"
#include "window/activity/sheet.h"
#include "window/activity/worksheet.h"
#include "window/formLayout.h"

#include <QMainWindow>

// The sheet's elements and what it knows, on a window of the test's own and without the window's
// event table: for a test or a benchmark of one operation, which it calls itself and whose
// elements it may swap. A test of the program clicks a FormMain instead.
struct OwnWorksheet
{
    OwnWorksheet()
    {
        MakeElements(window, sheet.ui);
        StartSheet(sheet, random);
    }

    QMainWindow window;
    Worksheet sheet;
    ScriptedRandom random;
};
