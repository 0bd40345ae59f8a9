// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

void PreferX11Platform(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        // Qt takes its options with one dash or two.
        const QByteArrayView arg(argv[i]);
        if (arg == "-platform" || arg == "--platform")
            return;
    }
    // Qt tries each in turn and takes the first that starts, so a stale DISPLAY still leaves
    // Wayland.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}
