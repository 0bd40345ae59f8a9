// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/twips.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include <functional>

class QScreen;
class QWidget;

// The scale, in device pixels to a pixel of the layout, at which a window with a window manager's
// frame round it fits into a screen's available area of this many device pixels, the screen's own
// scale (its device pixel ratio) being `scale`: that scale where it fits, otherwise the largest
// step of a quarter below it that does, and never less than 1. windowAt(at) is the window's size
// in the screen's own pixels drawn at that scale; the frame is drawn at the screen's.
qreal FittingScale(const std::function<QSize(qreal)> &windowAt, const QSize &availableDevicePixels,
                   qreal scale);

// The layout's scale at which the window fits the screen (FittingScale at the screen's own
// scale): 1 where it fits as it is, smaller on a small screen that the desktop scales up.
// windowAt(scale) is the window's size in its own pixels laid out at that scale.
LayoutScale LayoutScaleToFit(const QScreen &screen,
                             const std::function<QSize(const LayoutScale &)> &windowAt);

// Keeps a window of one size at its place: at the given place where its frame fits the screen,
// otherwise moved just enough to fit; put back when it is maximised or made full-screen anyway;
// given its size back when a window manager grants another. A window manager that insists on
// its own place or size is let be after a few tries. It watches the window's own events.
class WindowPlace final : public QObject
{
    Q_OBJECT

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
