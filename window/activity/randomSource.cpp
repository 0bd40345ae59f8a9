// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/randomSource.h"

#include <chrono>

void ClockRandom::SeedRandom()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::uint64_t>(now));
}

double ClockRandom::NextRandom()
{
    // The top 53 bits as a fraction: every value is a double below 1 by construction, which
    // std::generate_canonical does not promise on every standard library.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}
