// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout/windowPlace.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr int MostCorrections = 3;
// A window manager's frame round the window, in the screen's own pixels: most title bars are no
// taller, and each side no wider. The window manager draws it at the screen's scale, whatever
// scale the window is laid out at.
constexpr QSize FrameAllowance(8, 40);

} // namespace

qreal FittingScale(const std::function<QSize(qreal)> &windowAt, const QSize &availableDevicePixels,
                   qreal scale)
{
    auto fits = [&](qreal at) {
        const QSize framed = windowAt(at) + FrameAllowance;
        return framed.width() * scale <= availableDevicePixels.width() &&
               framed.height() * scale <= availableDevicePixels.height();
    };
    if (scale <= 1 || fits(scale))
        return scale;
    qreal step = std::ceil(scale * 4 - 1) / 4;
    while (step > 1 && !fits(step))
        step -= 0.25;
    return std::max<qreal>(step, 1);
}

LayoutScale LayoutScaleToFit(const QScreen &screen,
                             const std::function<QSize(const LayoutScale &)> &windowAt)
{
    const qreal scale = screen.devicePixelRatio();
    const QSize available = (QSizeF(screen.availableGeometry().size()) * scale).toSize();
    return LayoutScale(FittingScale([&](qreal at) { return windowAt(LayoutScale(at / scale)); },
                                    available, scale) /
                       scale);
}

WindowPlace::WindowPlace(QWidget &window) : m_window(window)
{
    // A window manager that grants a size other than the window's own gets it back once the
    // change has settled.
    m_keepSize.setSingleShot(true);
    m_keepSize.setInterval(200);
    connect(&m_keepSize, &QTimer::timeout, this, &WindowPlace::KeepSize);
}

void WindowPlace::Keep(const QPoint &given)
{
    m_given = given;
    // The frame is not known yet: the window alone must fit.
    m_window.move(FittedPlace(m_window.size()));
    m_window.installEventFilter(this);
}

QPoint WindowPlace::FittedPlace(const QSize &frame) const
{
    // Where the whole frame fits into the screen's available area; otherwise up and left just
    // enough to fit, as on a small screen or one that Qt scales up (at twice the size, a
    // 1920 x 1080 screen is 960 x 540 of the window's pixels).
    const QScreen *shown = m_window.screen();
    if (!shown)
        return m_given;
    const QRect room = shown->availableGeometry();
    auto fit = [](int at, int length, int first, int end) {
        return std::max(first, std::min(at, end - length));
    };
    return {fit(m_given.x(), frame.width(), room.left(), room.left() + room.width()),
            fit(m_given.y(), frame.height(), room.top(), room.top() + room.height())};
}

bool WindowPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        m_placeCorrections = 0;
        QTimer::singleShot(0, this, &WindowPlace::KeepOnScreen);
        break;
    case QEvent::Move:
        // The window manager frames the window after it first shows: the frame must fit as well.
        KeepOnScreen();
        break;
    case QEvent::WindowStateChange:
        // The window has one size. Where it is maximised all the same (a title bar drawn by the
        // toolkit offers the button to every window, and some window managers ignore the hints),
        // it is put back as it was. A Wayland compositor first wants the maximised size shown,
        // or it ends the program, so the window is put back once the event loop has gone round.
        if (m_window.windowState() & Enlarged)
            QTimer::singleShot(
                0, this, [this] { m_window.setWindowState(m_window.windowState() & ~Enlarged); });
        break;
    case QEvent::Resize:
        if (m_window.size() == m_window.minimumSize())
            m_sizeCorrections = 0;
        else if (!(m_window.windowState() & Enlarged) && m_sizeCorrections < MostCorrections)
            m_keepSize.start();
        break;
    default:
        break;
    }
    return false;
}

void WindowPlace::KeepOnScreen()
{
    // A window manager that placed the window elsewhere inside the screen is let be, and one that
    // insists on a place the frame does not fit in, after a few tries.
    // A window maximised or full-screen all the same is first put back (WindowStateChange): moved
    // meanwhile, a Wayland compositor's full screen would stay.
    const QScreen *shown = m_window.screen();
    if (!m_window.isVisible() || !shown || m_placeCorrections >= MostCorrections ||
        (m_window.windowState() & Enlarged) ||
        shown->availableGeometry().contains(m_window.frameGeometry()))
        return;
    const QPoint fitted = FittedPlace(m_window.frameGeometry().size());
    if (fitted == m_window.frameGeometry().topLeft())
        return;
    ++m_placeCorrections;
    m_window.move(fitted);
}

void WindowPlace::KeepSize()
{
    if (m_window.size() == m_window.minimumSize() || (m_window.windowState() & Enlarged))
        return;
    ++m_sizeCorrections;
    m_window.resize(m_window.minimumSize());
}
