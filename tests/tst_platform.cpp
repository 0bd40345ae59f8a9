// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/platform.h"

#include <QProcess>
#include <QTest>

#include <vector>

// Which platform the program asks the toolkit for, before the application object is made.
class TstPlatform : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void noDisplayIsSaidPlainly();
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

// A DISPLAY with no X server behind it (a stale one in a terminal, say) ends the program with a
// message that says so and status 1, not an abort and a core file.
void TstPlatform::noDisplayIsSaidPlainly()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No server listens there: X displays are numbered from 0, one socket each.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":6053"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PICKWELL_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(said.contains(QStringLiteral("Pickwell cannot open its window")) &&
                 said.contains(QStringLiteral("DISPLAY=:6053")),
             qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Reinstalling")), qPrintable(said));
}

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
