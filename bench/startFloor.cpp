// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program of Pickwell's kind can do on start-up: an empty window of
// Pickwell's size with a menu bar of three actions, ending at its first paint. It links Qt Widgets
// only, so whatever Pickwell adds to this (its libraries, pictures, fonts and elements) shows in
// the comparison.
#include "bench/firstPaint.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

namespace {
// The inner area of Pickwell's window, in pixels (8235 by 5940 twips).
constexpr int AreaWidth = 549;
constexpr int AreaHeight = 396;
} // namespace

int main(int argc, char *argv[])
{
    FirstPaint::Step("main");
    QApplication app(argc, argv);

    FirstPaint::Step("application");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addAction(QStringLiteral("&New"));
    window.menuBar()->addAction(QStringLiteral("&Print"));
    window.menuBar()->addAction(QStringLiteral("&End"));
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
