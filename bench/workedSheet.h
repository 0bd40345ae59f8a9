// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/scriptedRandom.h"
#include "window/checkWord.h"
#include "window/choosePicture.h"
#include "window/formMain.h"
#include "window/sheet.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The sheet the print benchmarks print, so that they time the same page.
namespace bench {

// Clicks the word whose caption is the row's right answer.
template <std::size_t N>
void ClickRightWord(FormMain &form, SlotColumn column, const std::array<WordLabel *, N> &words,
                    const QString &answer)
{
    for (std::size_t i = 0; i < N; ++i)
        if (words[i]->text() == answer)
            CheckWord(form.Sheet(), column, std::int16_t(i));
}

// Every row worked as a pupil would, so that the page is as big as a sheet gets: a picture chosen
// (both sizes, all four colours) and its three words clicked; then a name typed. False if the
// sheet did not end up so.
inline bool WorkSheet(FormMain &form, ScriptedRandom &random)
{
    for (std::int16_t row = 0; row < RowCount; ++row) {
        random.ScriptChoice(row % 2 == 1, row % 4);
        ChoosePicture(form.Sheet(), random, row);
        ClickRightWord(form, SlotColumn::Shape, form.Sheet().ui.lblShape,
                       form.Sheet().state.ShapeAnswer[row]);
        ClickRightWord(form, SlotColumn::Colour, form.Sheet().ui.lblColour,
                       form.Sheet().state.ColourAnswer[row]);
        ClickRightWord(form, SlotColumn::Size, form.Sheet().ui.lblSize,
                       form.Sheet().state.SizeAnswer[row]);
    }
    form.Sheet().ui.txtName->setText(QStringLiteral("Alexandra Pickering"));
    return form.Sheet().state.CurrentRow == 0;
}

} // namespace bench
