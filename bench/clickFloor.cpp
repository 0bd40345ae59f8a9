// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program of Pickwell's kind can do for a click: the window of
// startFloor.cpp (Pickwell's size, a menu bar of three actions) whose inner area, on a press
// anywhere, fills a box of the size of Pickwell's picture slot at the slot's place, for
// clickLauncher to click through the X server (clickRounds.h).
//
// Usage: clickFloor [<x> <y>], the place of the window on the screen.
#include "bench/clickRounds.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The inner area of Pickwell's window, in pixels (8235 by 5940 twips).
constexpr int AreaWidth = 549;
constexpr int AreaHeight = 396;
// The inside of Pickwell's first picture slot in its inner area, and the middle of its first
// source picture, in pixels.
const QRect Box(194, 18, 49, 49);
const QPoint Press(142, 42);
const QColor Filled(255, 0, 0);
const QColor Blank(255, 255, 255);

class Area final : public QWidget
{
public:
    explicit Area(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(AreaWidth, AreaHeight);
        // Whatever the press repaints, the area paints itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Clear()
    {
        m_filled = false;
        update(Box);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        if (!Box.contains(event->rect()))
            painter.fillRect(event->rect(), palette().window());
        painter.fillRect(Box, m_filled ? Filled : Blank);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        m_filled = true;
        update(Box);
    }

private:
    bool m_filled = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addAction(QStringLiteral("&New"));
    window.menuBar()->addAction(QStringLiteral("&Print"));
    window.menuBar()->addAction(QStringLiteral("&End"));
    auto *area = new Area(&window);
    window.setCentralWidget(area);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    QImage filled(Box.size(), QImage::Format_RGB32);
    filled.fill(Filled);
    clickRounds::Driven driven(window, [&](int) {
        area->Clear();
        return clickRounds::Round{area->mapTo(&window, Press),
                                  QRect(area->mapTo(&window, Box.topLeft()), Box.size()),
                                  Blank.rgb(), filled};
    });

    const QPoint place = clickRounds::PlaceFromArguments();
    if (place.x() >= 0)
        window.move(place);
    window.show();
    return app.exec();
}
