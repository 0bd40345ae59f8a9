// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// Where the activity's random draws come from. Tests replace it with a script.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void SeedRandom() = 0;
    // Uniform on [0, 1); never 1.
    virtual double NextRandom() = 0;
};

// The program's own source, seeded from the clock.
class ClockRandom final : public RandomSource
{
public:
    void SeedRandom() override;
    double NextRandom() override;

private:
    std::mt19937_64 m_engine;
};
