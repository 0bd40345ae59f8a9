#pragma once

#include "window/randomSource.h"

#include <array>
#include <cstddef>

// Hands ChoosePicture the draws planned for its next call: the size first, then the colour, so
// that a benchmark knows which copy it times.
class PlannedRandom final : public RandomSource
{
public:
    void SeedRandom() override {}
    double NextRandom() override
    {
        const double draw = m_draws[m_next];
        m_next = (m_next + 1) % m_draws.size();
        return draw;
    }
    // colour: the index of the colour word (red, green, yellow, blue).
    void Plan(bool small, int colour)
    {
        m_draws = {small ? 0.75 : 0.25, colour * 0.25};
        m_next = 0;
    }

private:
    std::array<double, 2> m_draws{};
    std::size_t m_next = 0;
};
