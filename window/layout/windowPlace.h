// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/twips.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

class QScreen;
class QWidget;

// The scale at which a window of this size in its own pixels, with a window manager's frame
// round it, fits into a screen's available area of this many device pixels: the screen's own
// scale where that fits, otherwise the largest step of a quarter below it that does, and never
// less than 1.
qreal FittingScale(const QSize &window, const QSize &availableDevicePixels, qreal scale);

// The layout's scale at which a window of this size at scale 1, in its own pixels, fits the
// screen at the screen's own scale (FittingScale over Qt's scale of the screen): 1 where it fits
// as it is, smaller on a small screen that the desktop scales up.
LayoutScale LayoutScaleToFit(const QScreen &screen, const QSize &window);

// Keeps a window of one size at its place: at the given place where its frame fits the screen,
// otherwise moved just enough to fit; put back when it is maximised or made full-screen anyway;
// given its size back when a window manager grants another. A window manager that insists on
// its own place or size is let be after a few tries. It watches the window's own events.
class WindowPlace final : public QObject
{
public:
    explicit WindowPlace(QWidget &window);

    // Places the window, whose size must be settled, and keeps it so from then on.
    void Keep(const QPoint &given);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the window's frame of this size stands on its screen.
    QPoint FittedPlace(const QSize &frame) const;
    void KeepOnScreen();
    void KeepSize();

    QWidget &m_window;
    QPoint m_given;
    QTimer m_keepSize;
    int m_sizeCorrections = 0;
    int m_placeCorrections = 0;
};
