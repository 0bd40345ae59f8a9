// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"

#include "window/formMain.h"
#include "window/language.h"
#include "window/platform.h"

#include <QApplication>
#include <QIcon>

int RunPickwell(int argc, char *argv[], std::unique_ptr<RandomSource> random)
{
    PreferX11Platform(argc, argv);
    ExitPlainlyIfNoDisplay();
    QApplication app(argc, argv);
    DisplayOpened();
    QApplication::setApplicationName(QStringLiteral("pickwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickwell.pickwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pickwell.png")));
    LoadLanguage(app);

    FormMain form(std::move(random));
    form.show();
    return app.exec();
}
