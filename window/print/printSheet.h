// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/sheetState.h"
#include "window/elements/formElements.h"
#include "window/notices.h"
#include "window/print/printJob.h"

class PrinterService;

// Prints the sheet as it stands: title, headings, six rows of picture and words, the name.
// It only reads the window and the sheet's state, whose words it prints as the slots show them.
void PrintSheet(const FormElements &form, const SheetState &state, PrinterService &printer);

// Menu Print: the sheet as it stands goes to the print job (the default printer unless a test
// gives another) without waiting for it; when it cannot be printed the user is told why, and
// the sheet stays as it was.
void PrintFromMenu(const FormElements &form, const SheetState &state, PrintJob &job,
                   Notices &notices);
