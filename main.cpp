// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/application.h"

int main(int argc, char *argv[])
{
    return RunPickwell(argc, argv);
}
