// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/application.h"

#include "window/formMain.h"
#include "window/layout/windowPlace.h"
#include "window/start/fallbackFaces.h"
#include "window/start/language.h"
#include "window/start/platform.h"
#include "window/start/sessionBus.h"

#include <QApplication>
#include <QIcon>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

// Set in the environment of a program started again at a smaller scale, so that it starts again
// once only, whatever it finds.
constexpr char Refitted[] = "PICKWELL_SCALED_TO_FIT";

// Qt fixes the scale of everything as the application is made, and no public call changes it
// afterwards. So where the window at the desktop's scale would run off its screen (a laptop's
// 768 lines at twice the size), the program starts itself again at once, before the window
// shows, with Qt's global factor changed so that it fits, and in the same process: the
// desktop's tools still know it by its pid.
void StartAgainScaledToFit(const FormMain &form, char *const argv[])
{
    const qreal change = ScaleChangeToFit(form);
    if (change >= 1 || qEnvironmentVariableIsSet(Refitted))
        return;
    bool given = false;
    const qreal global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((given && global > 0 ? global : 1) * change));
    qputenv(Refitted, "1");
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    ::execv(program.constData(), argv);
    // Where it cannot start again, it runs at the desktop's scale: too big, but working.
    std::perror("pickwell: starting again at a scale that fits the screen");
}

} // namespace

int RunPickwell(int argc, char *argv[], std::unique_ptr<RandomSource> random)
{
    // Qt takes its own options out of argv: a start again needs them as they came.
    const std::vector<char *> asStarted(argv, argv + argc + 1);
    PreferX11Platform(argc, argv);
    KeepOffASilentSessionBus();
    // The menu bar is the window's own, where the layout puts it: a global one is asked of the
    // desktop over the session bus, on the window's thread.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    ExitPlainlyIfNoDisplay();
    QApplication app(argc, argv);
    if (!DisplayOpened())
        return 1;
    QApplication::setApplicationName(QStringLiteral("pickwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickwell.pickwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pickwell.png")));
    ReadFacesWhereNoneIsOffered();
    LoadLanguage(app);

    FormMain form(std::move(random));
    StartAgainScaledToFit(form, asStarted.data());
    form.show();
    return app.exec();
}
