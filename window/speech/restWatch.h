// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// The pupil's attention on an element that is not one of the words, as they would like to hear
// it: the pointer has rested on it for half a second, or the keyboard reached it (Tab, Shift+Tab).
// A focus that merely comes back (a menu closed, the window raised) is no attention.
class RestWatch : public QObject
{
    Q_OBJECT

public:
    explicit RestWatch(QObject *parent = nullptr);
    void Watch(QWidget &element);

signals:
    void attended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer m_rest;
};
