// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// How the program tells the user something went wrong, such as a sheet that could not be
// printed.
class Notices
{
public:
    virtual ~Notices() = default;
    virtual void Tell(const QString &message) = 0;
};

// A warning box over the window, which waits for OK.
class MessageBoxNotices final : public Notices
{
public:
    // The size of its text, as a desktop's dialogs have it.
    static constexpr double MessagePoints = 9;

    explicit MessageBoxNotices(QWidget &window) : m_window(window) {}
    void Tell(const QString &message) override;

private:
    QWidget &m_window;
};
