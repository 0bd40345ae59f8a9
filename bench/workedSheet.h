// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/sheetProbe.h"

// The sheet the print benchmarks print, so that they time the same page.
namespace bench {

// Every row worked as a pupil works it, so that the page is as big as a sheet gets; then a name
// typed. False if the sheet did not end up so.
inline bool WorkSheet(FormMain &form, ScriptedRandom &random)
{
    WorkEveryRow(form, random);
    Ui(form).txtName->setText(QStringLiteral("Alexandra Pickering"));
    return form.State().CurrentRow == 0;
}

} // namespace bench
