// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/platform.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

// Which platform the program asks the toolkit for, before the application object is made.
class TstPlatform : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void noDisplayIsSaidPlainly_data();
    void noDisplayIsSaidPlainly();
    void theSessionBus_data();
    void theSessionBus();
};

void TstPlatform::choice_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Wayland desktop with XWayland")
        << QByteArray() << QByteArray(":0") << QStringList() << QByteArray("xcb;wayland");
    QTest::newRow("X11 desktop, other arguments")
        << QByteArray() << QByteArray(":1") << QStringList{"-style", "fusion"}
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland without X server")
        << QByteArray() << QByteArray() << QStringList() << QByteArray();
    QTest::newRow("user's QT_QPA_PLATFORM wins")
        << QByteArray("wayland") << QByteArray(":0") << QStringList() << QByteArray("wayland");
    QTest::newRow("user's -platform wins")
        << QByteArray() << QByteArray(":0") << QStringList{"-platform", "wayland"} << QByteArray();
    QTest::newRow("user's --platform wins")
        << QByteArray() << QByteArray(":0") << QStringList{"--platform", "wayland"} << QByteArray();
    QTest::newRow("a name that only looks like the option")
        << QByteArray() << QByteArray(":0") << QStringList{"-platformx"}
        << QByteArray("xcb;wayland");
}

void TstPlatform::choice()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", chosen);
    set("DISPLAY", display);

    std::vector<QByteArray> storage{QByteArray("pickwell")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    PreferX11Platform(int(storage.size()), argv.data());
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    set("QT_QPA_PLATFORM", savedPlatform);
    set("DISPLAY", savedDisplay);
    QCOMPARE(result, expected);
}

// A platform that cannot open a window (a DISPLAY with no X server behind it, a stale one in a
// terminal, say; linuxfb without a framebuffer; a platform that is not installed) ends the program
// with a message that says so and status 1, not an abort and a core file.
void TstPlatform::noDisplayIsSaidPlainly_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    // No server listens there: X displays are numbered from 0, one socket each.
    QTest::newRow("a DISPLAY with no X server") << QString() << QStringLiteral(":6053");
    QTest::newRow("linuxfb without a framebuffer")
        << QStringLiteral("linuxfb:fb=/dev/no-framebuffer") << QString();
    QTest::newRow("a platform that is not there") << QStringLiteral("nowhere") << QString();
}

void TstPlatform::noDisplayIsSaidPlainly()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PICKWELL_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(said.contains(QStringLiteral("Pickwell cannot open its window")), qPrintable(said));
    if (!display.isEmpty())
        QVERIFY2(said.contains(QStringLiteral("DISPLAY=") + display), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Reinstalling")), qPrintable(said));
}

// The window shows within the time a start takes, whatever the session bus does: a bus that
// takes the connection and never answers is told once and left, and where there is none, none is
// started for the program (the D-Bus library's autolaunch, whose bus would outlive it). On an X
// server (tst_platform_sessionBus).
void TstPlatform::theSessionBus_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<bool>("told");
    QTest::newRow("one that takes the connection and never answers")
        << QStringLiteral("silent") << true;
    QTest::newRow("none at all") << QStringLiteral("none") << false;
    QTest::newRow("one that answers") << QStringLiteral("answers") << false;
}

void TstPlatform::theSessionBus()
{
    QFETCH(QString, bus);
    QFETCH(bool, told);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server: tst_platform_sessionBus runs it on one");
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QLocalServer silent;
    QProcess daemon;
    if (bus == QLatin1String("silent")) {
        // The kernel takes each connection into the server's queue, where nothing reads it.
        silent.setMaxPendingConnections(1000);
        QVERIFY(silent.listen(home.filePath(QStringLiteral("silent-bus"))));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + silent.fullServerName());
    } else if (bus == QLatin1String("answers")) {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address")});
        QVERIFY(daemon.waitForReadyRead(10000));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromLocal8Bit(daemon.readLine().trimmed()));
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PICKWELL_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    // A start takes well under a second here; a bus that hangs would hold it for as long as it
    // hangs, 25 seconds at the least.
    QProcess shown;
    shown.start(QStringLiteral(PICKWELL_XDOTOOL),
                {QStringLiteral("search"), QStringLiteral("--sync"),
                 QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(program.processId()), QStringLiteral("--name"),
                 QStringLiteral("^Pickwell$")});
    const bool inTime = shown.waitForFinished(10000) && shown.exitCode() == 0;
    shown.kill();
    // Long enough for the speech worker to start and look for its service.
    QTest::qWait(1000);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    daemon.kill();
    daemon.waitForFinished();
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(inTime, qPrintable(said));
    QCOMPARE(said.count(QStringLiteral("session bus")), told ? 1 : 0);
    // dbus-launch keeps the address of a bus it started for the display in the home folder.
    QVERIFY2(!QDir(home.filePath(QStringLiteral(".dbus"))).exists(),
             "a session bus was started for the program");
}

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
