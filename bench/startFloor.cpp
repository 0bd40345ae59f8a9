// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program of Pickwell's kind can do on start-up: an empty window of
// Pickwell's size with a menu bar of three actions, ending at its first paint. It links Qt Widgets
// only, so whatever Pickwell adds to this (its pictures, fonts and elements) shows in the
// comparison. Its menu speaks the desktop's language, as any translated program's does: the
// three commands from Pickwell's catalogue of that language, read from the build, and the window
// laid out from the right for a language read from the right. So a floor in Japanese draws its
// menu in a Japanese face, as Pickwell's window does.
#include "bench/firstPaint.h"

#include <QApplication>
#include <QLayout>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

namespace {
// The inner area of Pickwell's window, in pixels (8235 by 5940 twips).
constexpr int AreaWidth = 549;
constexpr int AreaHeight = 396;
} // namespace

int main(int argc, char *argv[])
{
    FirstPaint::Step("main");
    QApplication app(argc, argv);
    QTranslator catalogue;
    if (catalogue.load(QLocale::system(), QStringLiteral("pickwell"), QStringLiteral("_"),
                       QStringLiteral(PICKWELL_CATALOGUES))) {
        QCoreApplication::installTranslator(&catalogue);
        QGuiApplication::setLayoutDirection(QLocale(catalogue.language()).textDirection());
    }

    FirstPaint::Step("application");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addAction(QCoreApplication::translate("FormMain", "&New"));
    window.menuBar()->addAction(QCoreApplication::translate("FormMain", "&Print"));
    window.menuBar()->addAction(QCoreApplication::translate("FormMain", "&End"));
    auto *area = new QWidget(&window);
    area->setFixedSize(AreaWidth, AreaHeight);
    window.setCentralWidget(area);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    FirstPaint::Step("window");
    FirstPaint painted(window);
    window.show();
    FirstPaint::Step("shown");
    return app.exec();
}
