// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pickwell's start-up as main.cpp does it, ending at the first paint of the window.
#include "bench/firstPaint.h"
#include "window/formMain.h"
#include "window/start/language.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    FirstPaint::Step("main");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pickwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickwell.pickwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pickwell.png")));
    LoadLanguage(app);

    FirstPaint::Step("application");

    FormMain form(nullptr, nullptr, nullptr, nullptr, QGuiApplication::primaryScreen());
    FirstPaint::Step("window");
    FirstPaint painted(form);
    form.show();
    FirstPaint::Step("shown");
    return app.exec();
}
