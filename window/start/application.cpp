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

int RunPickwell(int argc, char *argv[], std::unique_ptr<RandomSource> random)
{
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

    // On a small screen that the desktop scales up (a laptop's 768 lines at twice the size) the
    // window at the layout's size would run off it: it is laid out at the scale at which it fits,
    // on the screen it opens on, and the desktop's scale stays as the desktop set it.
    FormMain form(std::move(random), nullptr, nullptr, nullptr, QGuiApplication::primaryScreen());
    form.show();
    return app.exec();
}
