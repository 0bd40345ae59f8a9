#pragma once

#include "window/randomSource.h"

#include <deque>

// A random source that hands out a script of draws, so a test knows what each draw gives.
// When the script runs out it keeps giving 0.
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

    std::deque<double> script;
    int seeds = 0;
    int draws = 0;
};
