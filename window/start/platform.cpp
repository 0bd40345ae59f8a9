// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/platform.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

QtMessageHandler QtsOwn = nullptr;

void SayNoDisplay()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    std::fprintf(stderr,
                 "Pickwell cannot open its window: no display could be reached (DISPLAY=%s, "
                 "WAYLAND_DISPLAY=%s).\nStart it from a desktop session, or on a virtual X "
                 "server: xvfb-run -a pickwell\n",
                 display.isEmpty() ? "(empty)" : display.constData(),
                 wayland.isEmpty() ? "(empty)" : wayland.constData());
    std::fflush(stderr);
}

// Qt ends a program whose platform will not open with an abort (and a core file) and advice to
// reinstall it. The usual cause is a display that is not there: say so, and end with status 1.
// Qt's own warnings before it, which name the display, still go out as they came.
void PlainStartUpFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        QtsOwn(type, context, message);
        return;
    }
    SayNoDisplay();
    std::_Exit(1);
}

} // namespace

void ExitPlainlyIfNoDisplay()
{
    QtsOwn = qInstallMessageHandler(PlainStartUpFailure);
}

bool DisplayOpened()
{
    if (QtsOwn)
        qInstallMessageHandler(std::exchange(QtsOwn, nullptr));
    // A platform can open with no screen at all, and would abort at the window's first show.
    if (!QGuiApplication::screens().isEmpty())
        return true;
    SayNoDisplay();
    return false;
}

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
