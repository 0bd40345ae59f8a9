// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/randomEvents/activity.h"
#include "tests/randomEvents/pupilEvent.h"

#include <QString>

#include <array>
#include <optional>

namespace activity {

// What the window should show and hold after each event, and what has happened so far, worked
// out from the activity's rules. The test sends every event to the window and to this model in
// turn and then compares the two.
struct SheetModel
{
    SheetModel();

    Slot focus{0, Column::Picture};
    // Per row, the captions of the shape, colour and size slots, and the words that are right.
    std::array<std::array<QString, 3>, Rows> captions;
    std::array<std::array<QString, 3>, Rows> answers;
    std::array<std::optional<Chosen>, Rows> pictures;
    // The words that the primary button went down on while their group took clicks: releasing
    // the button over such a word clicks it.
    std::array<std::array<bool, 6>, 3> held{};
    QString name;
    int draws = 0;

    // How much of the activity the events reached.
    struct Reached
    {
        int pictures = 0;
        std::array<int, 3> rightWords{};
        int wrongWords = 0;
        int wordsOnDisabledGroups = 0;
        int picturesOnDisabledGroup = 0;
        int clicksFromHeldWords = 0;
        int heldPressesDropped = 0;
        int wraps = 0;
        int news = 0;
        int prints = 0;
        int typed = 0;
    } reached;

    bool TakesClicks(Column column) const { return focus.column == column; }

    void Select(Slot to);
    void Choose(int source, double sizeDraw, double colourDraw);
    void Check(int kind, int index);
    void New();
    // A mouse button going down, and coming up inside the element or not.
    void Press(const Event &event);
    void Release(const Event &event, bool inside);
};

} // namespace activity
