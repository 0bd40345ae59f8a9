// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>

class QWidget;

// How the program tells the user something went wrong, such as a sheet that could not be
// printed, or, in passing, that something went as asked.
class Notices
{
public:
    virtual ~Notices() = default;
    virtual void Tell(const QString &message) = 0;
    // Something went as asked, such as a page that reached the printer: nothing to see, and
    // nothing to wait for, but a screen reader says it.
    virtual void Announce(const QString &news) = 0;
};

// A warning box over the window that blocks nothing and waits for nothing: the pupil may go
// on, and End and the window's close work while it is open. One at a time: a newer message
// takes the place of one still open, which it makes stale (a "still sending" notice that the
// verdict answers). And a passing alert for assistive technology alone.
class MessageBoxNotices final : public Notices
{
public:
    // The size of its text, as a desktop's dialogs have it.
    static constexpr double MessagePoints = 9;

    explicit MessageBoxNotices(QWidget &window) : m_window(window) {}
    void Tell(const QString &message) override;
    void Announce(const QString &news) override;

private:
    QWidget &m_window;
    // The box on the screen, while there is one.
    QPointer<QWidget> m_open;
    // Made at the first confirmation, owned by the window.
    QPointer<QWidget> m_alert;
};
