// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/access/screenReader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

// The desktop's accessibility bus launcher, on the session bus.
const QString Launcher = QStringLiteral("org.a11y.Bus");
const QString LauncherPath = QStringLiteral("/org/a11y/bus");
const QString Status = QStringLiteral("org.a11y.Status");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
// The registry of the accessibility bus, which tells who listens for which events.
const QString Registry = QStringLiteral("org.a11y.atspi.Registry");
const QString RegistryPath = QStringLiteral("/org/a11y/atspi/registry");

// The screen readers of the desktops, by the name their application has on the accessibility
// bus.
bool IsScreenReader(const QString &application)
{
    return application.compare(QLatin1String("orca"), Qt::CaseInsensitive) == 0;
}

template <typename Done> void WhenAnswered(const QDBusPendingCall &call, QObject *owner, Done done)
{
    auto *watcher = new QDBusPendingCallWatcher(call, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [watcher, done](QDBusPendingCallWatcher *) {
                         done(watcher->reply());
                         watcher->deleteLater();
                     });
}

} // namespace

void ScreenReader::AlwaysOnTheBus()
{
    // The variable that Qt's bridge to the accessibility bus reads as it is made (the same that
    // AT-SPI's documentation gives for Qt programs).
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

ScreenReader::ScreenReader(QObject *parent) : QObject(parent)
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    // The launcher may come after the program, with the first assistive tool.
    m_launcher.setConnection(session);
    m_launcher.addWatchedService(Launcher);
    m_launcher.setWatchMode(QDBusServiceWatcher::WatchForRegistration);
    connect(&m_launcher, &QDBusServiceWatcher::serviceRegistered, this, &ScreenReader::BusAppeared);
    session.connect(Launcher, LauncherPath, Properties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(StatusChanged(QDBusMessage)));
    BusAppeared();
}

ScreenReader::~ScreenReader()
{
    if (!m_busName.isEmpty())
        QDBusConnection::disconnectFromBus(m_busName);
}

void ScreenReader::BusAppeared()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    QDBusMessage get =
        QDBusMessage::createMethodCall(Launcher, LauncherPath, Properties, QStringLiteral("Get"));
    get << Status << QStringLiteral("ScreenReaderEnabled");
    WhenAnswered(session.asyncCall(get), this, [this](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            Update(reply.arguments().constFirst().value<QDBusVariant>().variant().toBool(),
                   m_listening);
    });
    if (!m_busName.isEmpty())
        return;
    const QDBusMessage address = QDBusMessage::createMethodCall(Launcher, LauncherPath, Launcher,
                                                                QStringLiteral("GetAddress"));
    WhenAnswered(session.asyncCall(address), this, [this](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            JoinAccessibilityBus(reply.arguments().constFirst().toString());
    });
}

void ScreenReader::StatusChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || arguments[0].toString() != Status)
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments[1]);
    if (const auto setting = changed.find(QStringLiteral("ScreenReaderEnabled"));
        setting != changed.end())
        Update(setting->toBool(), m_listening);
}

void ScreenReader::JoinAccessibilityBus(const QString &address)
{
    if (address.isEmpty() || !m_busName.isEmpty())
        return;
    m_busName = QStringLiteral("pickwell-screen-reader");
    QDBusConnection bus = QDBusConnection::connectToBus(address, m_busName);
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(m_busName);
        m_busName.clear();
        return;
    }
    // A screen reader that goes, however it goes, is no longer there.
    m_readersGone.setConnection(bus);
    m_readersGone.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&m_readersGone, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString &listener) {
                m_readersGone.removeWatchedService(listener);
                m_asked.remove(listener);
                QSet<QString> listening = m_listening;
                listening.remove(listener);
                Update(m_setting, listening);
            });
    bus.connect(QString(), RegistryPath, Registry, QStringLiteral("EventListenerRegistered"), this,
                SLOT(ListenerRegistered(QDBusMessage)));
    const QDBusMessage registered = QDBusMessage::createMethodCall(
        Registry, RegistryPath, Registry, QStringLiteral("GetRegisteredEvents"));
    WhenAnswered(bus.asyncCall(registered), this, [this](const QDBusMessage &reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        const QDBusArgument events = reply.arguments().constFirst().value<QDBusArgument>();
        events.beginArray();
        while (!events.atEnd()) {
            QString listener;
            QString event;
            events.beginStructure();
            events >> listener >> event;
            events.endStructure();
            Consider(listener);
        }
        events.endArray();
    });
}

void ScreenReader::ListenerRegistered(const QDBusMessage &message)
{
    if (!message.arguments().isEmpty())
        Consider(message.arguments().constFirst().toString());
}

void ScreenReader::Consider(const QString &listener)
{
    // Each listener is asked once what it is: the name of its application on the bus.
    if (listener.isEmpty() || m_asked.contains(listener) || m_busName.isEmpty())
        return;
    m_asked.insert(listener);
    QDBusConnection bus(m_busName);
    QDBusMessage name =
        QDBusMessage::createMethodCall(listener, QStringLiteral("/org/a11y/atspi/accessible/root"),
                                       Properties, QStringLiteral("Get"));
    name << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
    m_readersGone.addWatchedService(listener);
    WhenAnswered(bus.asyncCall(name), this, [this, listener](const QDBusMessage &reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
            !m_asked.contains(listener))
            return;
        const QString application =
            reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
        if (!IsScreenReader(application))
            return;
        QSet<QString> listening = m_listening;
        listening.insert(listener);
        Update(m_setting, listening);
    });
}

void ScreenReader::Update(bool setting, const QSet<QString> &listening)
{
    const bool was = Running();
    m_setting = setting;
    m_listening = listening;
    if (Running() != was)
        emit changed(Running());
}
