// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QSet>
#include <QString>

class QDBusMessage;

// Whether a screen reader runs on the desktop, followed for as long as the program runs: it may
// start after the window, stop and start again. A desktop says so in its accessibility status
// (org.a11y.Status.ScreenReaderEnabled on the session bus, told again whenever it changes); a
// screen reader that keeps that setting to itself is known by its name once it listens for
// events on the accessibility bus. Other assistive tools (a magnifier, an on-screen keyboard)
// turn on the accessibility bus too, but read nothing aloud: they are no screen reader.
//
// Everything is asked without waiting for the answer: the window never waits on the buses.
class ScreenReader : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReader(QObject *parent = nullptr);
    ~ScreenReader() override;

    bool Running() const { return m_setting || !m_listening.isEmpty(); }

    // Makes the program's window known on the accessibility bus whatever the desktop's switch
    // says, so that a screen reader started later finds it, as it finds a window made after it:
    // Qt joins the bus only where the switch was on as the program started. To be called before
    // anything of the window asks for accessibility.
    static void AlwaysOnTheBus();

signals:
    void changed(bool running);

private slots:
    void StatusChanged(const QDBusMessage &message);
    void ListenerRegistered(const QDBusMessage &message);

private:
    void BusAppeared();
    void JoinAccessibilityBus(const QString &address);
    void Consider(const QString &listener);
    void Update(bool setting, const QSet<QString> &listening);

    QDBusServiceWatcher m_launcher;
    // The accessibility bus, once joined, and the screen readers that listen there.
    QString m_busName;
    QDBusServiceWatcher m_readersGone;
    QSet<QString> m_asked;
    QSet<QString> m_listening;
    bool m_setting = false;
};
