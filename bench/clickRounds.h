// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>

// The side of a click round that runs in the clicked program, shared by Pickwell's window and the
// floor window so that clickLauncher drives both alike. The launcher does the clicking, through
// the X server, and watches the pixels arrive there; the program only gets its window ready for
// each round and says what the click should show.
//
// On standard output, once the window has been painted and again after every "next" from the
// launcher on standard input:
//
//     armed <window> <x> <y> <left> <top> <width> <height> <blank> <pixels>
//
// <window> is the top level's X window, <x> <y> the place to click and <left> <top> <width>
// <height> the area that the click repaints, all in the window's own pixels. Before the click the
// area is <blank> all over; the click turns it into <pixels>, row by row. Colours are six hex
// digits, rrggbb. "end" or the end of standard input ends the program.
namespace clickRounds {

struct Round
{
    QPoint click;
    QRect area;
    QRgb blank;
    // As large as the area; only the red, green and blue count.
    QImage shown;
};

// Where a program's window stands on the screen, from its arguments (clickPixels X Y), so that the
// launcher can keep several windows side by side on one screen; (-1, -1) leaves the window where
// it puts itself.
inline QPoint PlaceFromArguments()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return {-1, -1};
    return {arguments[1].toInt(), arguments[2].toInt()};
}

class Driven final : public QObject
{
public:
    // Arm gets the window ready for round n (as it stood before the round's click) and says what
    // the click should show.
    Driven(QWidget &window, std::function<Round(int)> arm)
        : m_window(window), m_arm(std::move(arm)), m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        window.installEventFilter(this);
        connect(&m_input, &QSocketNotifier::activated, this, [this] { Read(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Once the whole first paint pass is over, as startPickwell ends its start.
            QTimer::singleShot(0, this, [this] { Arm(); });
        }
        return false;
    }

private:
    void Read()
    {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        m_pending.append(buffer, std::size_t(n));
        for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
            const std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            if (line == "next")
                Arm();
            else
                QCoreApplication::exit(line == "end" ? 0 : 1);
        }
    }

    void Arm()
    {
        const Round round = m_arm(m_round++);
        std::string line = "armed " + std::to_string(m_window.winId());
        for (int value : {round.click.x(), round.click.y(), round.area.left(), round.area.top(),
                          round.area.width(), round.area.height()})
            line += ' ' + std::to_string(value);
        char colour[8];
        std::snprintf(colour, sizeof colour, " %06x", round.blank & 0xffffffu);
        line += colour;
        line += ' ';
        for (int y = 0; y < round.area.height(); ++y)
            for (int x = 0; x < round.area.width(); ++x) {
                std::snprintf(colour, sizeof colour, "%06x", round.shown.pixel(x, y) & 0xffffffu);
                line += colour;
            }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }

    QWidget &m_window;
    std::function<Round(int)> m_arm;
    QSocketNotifier m_input;
    std::string m_pending;
    bool m_painted = false;
    int m_round = 0;
};

} // namespace clickRounds
