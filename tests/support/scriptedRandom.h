// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/randomSource.h"

#include <deque>

// A random source that hands out a script of draws, so that a test or a benchmark knows what
// each draw gives. When the script runs out it keeps giving 0.
class ScriptedRandom final : public RandomSource
{
public:
    void SeedRandom() override { ++seeds; }
    double NextRandom() override
    {
        ++draws;
        if (script.empty())
            return 0.0;
        const double next = script.front();
        script.pop_front();
        return next;
    }

    // Scripts one ChoosePicture, which draws the size first and then the colour: a big or a small
    // copy in the colour of the word at that place in the Colours group (red, green, yellow,
    // blue). Assigning reuses the script's storage, so a benchmark can script every call it times
    // at next to no cost.
    void ScriptChoice(bool small, int colour) { script = {small ? 0.75 : 0.25, colour * 0.25}; }

    std::deque<double> script;
    int seeds = 0;
    int draws = 0;
};
