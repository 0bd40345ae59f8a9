// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/randomSource.h"

#include <memory>

// The program from start to end: the platform chosen, the application made with its names and
// icon, the pupil's language installed, the window fitted to its screen and shown until it is
// closed. Returns the exit status. The colours are drawn from random, or from the program's own
// source where it is null.
int RunPickwell(int argc, char *argv[], std::unique_ptr<RandomSource> random = nullptr);
