// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/elementsByName.h"
#include "tests/support/scriptedRandom.h"
#include "window/formMain.h"

#include <QTest>

#include <array>
#include <cstddef>
#include <cstdint>

// The sheet the print benchmarks print, so that they time the same page.
namespace bench {

inline void Click(QWidget *element)
{
    QTest::mouseClick(element, Qt::LeftButton, {},
                      QPoint(element->width() / 2, element->height() / 2));
}

// Clicks the row's right word, as the sheet knows it, by its index in its group.
template <std::size_t N>
void ClickRightWord(const std::array<WordButton *, N> &words, std::int16_t answer)
{
    bench::Click(words[std::size_t(answer)]);
}

// Every row worked as a pupil works it, so that the page is as big as a sheet gets: a picture
// chosen (both sizes, all four colours) and its three words clicked; then a name typed. False if
// the sheet did not end up so.
inline bool WorkSheet(FormMain &form, ScriptedRandom &random)
{
    const FormElements &ui = Ui(form);
    for (std::int16_t row = 0; row < RowCount; ++row) {
        random.ScriptChoice(row % 2 == 1, row % 4);
        Click(ui.picImage[row]);
        ClickRightWord(ui.lblShape, form.State().ShapeAnswer[row]);
        ClickRightWord(ui.lblColour, form.State().ColourAnswer[row]);
        ClickRightWord(ui.lblSize, form.State().SizeAnswer[row]);
    }
    ui.txtName->setText(QStringLiteral("Alexandra Pickering"));
    return form.State().CurrentRow == 0;
}

} // namespace bench
