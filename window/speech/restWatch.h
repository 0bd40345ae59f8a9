// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAction;
class QMenuBar;
class QWidget;

// The pupil's attention on an element that is not one of the words, as they would like to hear
// it: the pointer has rested on it for half a second, or the keyboard reached it (Tab, Shift+Tab).
// A focus that merely comes back (a menu closed, the window raised) is no attention. Also the
// items of a menu bar that the pointer rests on: a menu bar follows the pointer only once it is
// opened, so the watch looks where the pointer is while it is over one.
class RestWatch : public QObject
{
    Q_OBJECT

public:
    explicit RestWatch(QObject *parent = nullptr);
    void Watch(QWidget &element);
    void WatchItems(QMenuBar &bar);

signals:
    void attended();
    void itemAttended(QAction *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LookUnderThePointer();

    QTimer m_rest;
    QTimer m_barLook;
    QTimer m_itemRest;
    QPointer<QMenuBar> m_bar;
    QPointer<QAction> m_item;
};
