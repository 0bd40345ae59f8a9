// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pickwell as main.cpp starts it, but drawing its colours and sizes from a fixed seed instead of
// the clock, and with the text caret shown steadily instead of blinking, so that
// scripts/screenshots.sh makes the README's pictures the same every time, to the pixel.

#include "window/activity/randomSource.h"
#include "window/start/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>

#include <memory>
#include <random>

namespace {

class FixedSeed final : public RandomSource
{
public:
    void SeedRandom() override { m_engine.seed(20240611); }
    double NextRandom() override { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_engine;
};

// A blinking caret is caught in a picture on or off by chance.
void SteadyCaret()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}
Q_COREAPP_STARTUP_FUNCTION(SteadyCaret)

} // namespace

int main(int argc, char *argv[])
{
    return RunPickwell(argc, argv, std::make_unique<FixedSeed>());
}
