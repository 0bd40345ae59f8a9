// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/platform.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The program on the X server of the test, with a home and runtime folder of the run's own and no
// session bus given.
QProcessEnvironment OnX11(const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // No speech service: none is started for the run, to stay behind it.
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"),
                       QStringLiteral("unix_socket:") + home.filePath(QStringLiteral("no-speech")));
    return environment;
}

// The program's own lines on standard error that speak of this.
qsizetype LinesOf(const QString &said, const QString &about)
{
    const QStringList lines = said.split(QLatin1Char('\n'));
    return std::count_if(lines.begin(), lines.end(), [&about](const QString &line) {
        return line.startsWith(QLatin1String("pickwell:")) && line.contains(about);
    });
}

// What a start of the program showed: whether its window came in the time a start takes, the
// window as drawn, and what it said on standard error.
struct Shown
{
    bool inTime = false;
    QImage window;
    QString said;
};

// The program started, through a command of the test's where given (the command, its arguments,
// then the program).
Shown Show(const QProcessEnvironment &environment, QStringList through = {})
{
    Shown shown;
    QProcess program;
    program.setProcessEnvironment(environment);
    through << QStringLiteral(PICKWELL_PROGRAM);
    program.start(through.takeFirst(), through);
    if (!program.waitForStarted())
        return shown;
    // A start takes well under a second here; a session bus that hangs would hold it for as
    // long as it hangs, 25 seconds at the least.
    QProcess search;
    search.start(QStringLiteral(PICKWELL_XDOTOOL),
                 {QStringLiteral("search"), QStringLiteral("--sync"),
                  QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(program.processId()), QStringLiteral("--name"),
                  QStringLiteral("^Pickwell$")});
    shown.inTime = search.waitForFinished(10000) && search.exitCode() == 0;
    search.kill();
    // Long enough for the first paint, and for the speech worker to start and look for its
    // service.
    QTest::qWait(1000);
    if (shown.inTime) {
        const WId window =
            search.readAllStandardOutput().trimmed().split('\n').front().toULongLong();
        shown.window = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    }
    program.terminate();
    program.waitForFinished(10000);
    shown.said = QString::fromLocal8Bit(program.readAllStandardError());
    return shown;
}

} // namespace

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
    void noFaceOfferedIsToldAndTheWordsRead();
    void speechThatCannotStartIsToldOnce_data();
    void speechThatCannotStartIsToldOnce();
};

void TstPlatform::choice_data()
{
    // An empty value stands for an unset variable in the three QByteArray columns, so an expected
    // empty value means the call must leave QT_QPA_PLATFORM unset.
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
    // The option has to match as a whole word: "-platformx" merely begins with it, so the default
    // "xcb;wayland" is still set.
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
    // The environment belongs to the whole process, so this helper both sets up a row and puts the
    // old values back. An empty value unsets the variable.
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
    // These pointers lead into the byte arrays of storage, so they are taken once it has stopped
    // growing, and it must outlive the call.
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    // The closing null is not counted in argc: for "-platform wayland" argc is 3 and argv holds
    // four pointers.
    argv.push_back(nullptr);

    PreferX11Platform(int(storage.size()), argv.data());
    // The result is read before the old values return, and compared after, because a failing
    // QCOMPARE leaves the function at once and would skip the restoring.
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
// server (tst_platform_onX11).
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
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: tst_platform_onX11 runs it on one");
    QTemporaryDir home;
    QProcessEnvironment environment = OnX11(home);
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

    const Shown shown = Show(environment);
    daemon.kill();
    daemon.waitForFinished();
    QVERIFY2(shown.inTime, qPrintable(shown.said));
    QCOMPARE(LinesOf(shown.said, QStringLiteral("session bus")), told ? 1 : 0);
    // dbus-launch keeps the address of a bus it started for the display in the home folder.
    QVERIFY2(!QDir(home.filePath(QStringLiteral(".dbus"))).exists(),
             "a session bus was started for the program");
}

// A machine whose font set-up offers no face at all: one line says so, and names the package to
// install, and the window reads as it does with the faces set up (its pixels as good as the same:
// the same faces, drawn with the toolkit's own hinting in place of the system's), where it was
// all empty boxes. On an X server (tst_platform_onX11).
void TstPlatform::noFaceOfferedIsToldAndTheWordsRead()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: tst_platform_onX11 runs it on one");
    QTemporaryDir home;
    const QProcessEnvironment environment = OnX11(home);
    const Shown usual = Show(environment);
    QVERIFY(usual.inTime);
    QCOMPARE(LinesOf(usual.said, QStringLiteral("font")), 0);

    QFile empty(home.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                "<fontconfig></fontconfig>\n");
    empty.close();
    QProcessEnvironment noFaces = environment;
    noFaces.insert(QStringLiteral("FONTCONFIG_FILE"), empty.fileName());
    const Shown broken = Show(noFaces);
    QVERIFY(broken.inTime);
    QCOMPARE(LinesOf(broken.said, QStringLiteral("font")), 1);
    QVERIFY2(broken.said.contains(QStringLiteral("Install the package")), qPrintable(broken.said));

    QCOMPARE(broken.window.size(), usual.window.size());
    qsizetype unlike = 0;
    for (int y = 0; y < usual.window.height(); ++y)
        for (int x = 0; x < usual.window.width(); ++x)
            unlike +=
                std::abs(qGray(usual.window.pixel(x, y)) - qGray(broken.window.pixel(x, y))) > 128;
    const qsizetype pixels = qsizetype(usual.window.width()) * usual.window.height();
    QVERIFY2(unlike * 200 < pixels, qPrintable(QStringLiteral("%1 of %2 pixels unlike the usual "
                                                              "window's")
                                                   .arg(unlike)
                                                   .arg(pixels)));
}

// Speech that cannot start changes nothing for the pupil, and standard error says why, once:
// no speech service, or a read-only /tmp where the service would keep its socket. On an X server
// (tst_platform_onX11).
void TstPlatform::speechThatCannotStartIsToldOnce_data()
{
    QTest::addColumn<bool>("readOnlyTmp");
    QTest::newRow("no speech service") << false;
    QTest::newRow("a read-only /tmp") << true;
}

void TstPlatform::speechThatCannotStartIsToldOnce()
{
    QFETCH(bool, readOnlyTmp);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: tst_platform_onX11 runs it on one");
    QTemporaryDir home(QStringLiteral("/tmp/pickwell-home-XXXXXX"));
    QProcessEnvironment environment = OnX11(home);
    QStringList through;
    if (readOnlyTmp) {
        // The service's own folders, and the whole of /tmp they stand in, read-only for the
        // program alone: a mount namespace of the user's own.
        environment.remove(QStringLiteral("SPEECHD_ADDRESS"));
        through = {QStringLiteral("unshare"),
                   QStringLiteral("--user"),
                   QStringLiteral("--map-current-user"),
                   QStringLiteral("--mount"),
                   QStringLiteral("--"),
                   QStringLiteral("sh"),
                   QStringLiteral("-c"),
                   QStringLiteral("mount --bind /tmp /tmp && mount -o remount,bind,ro /tmp && "
                                  "exec \"$0\"")};
        // The whole of it tried first: where the user may make the namespace but the mount tool
        // wants a superuser (as util-linux's does for an ordinary user), it cannot be made.
        QProcess probe;
        probe.start(through.front(), through.mid(1) + QStringList{QStringLiteral("true")});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            QSKIP("no read-only /tmp of the user's own can be made here");
    }
    const Shown shown = Show(environment, through);
    QVERIFY2(shown.inTime, qPrintable(shown.said));
    QCOMPARE(LinesOf(shown.said, QStringLiteral("the words are not spoken")), 1);
}

int main(int argc, char *argv[])
{
    // The offscreen platform unless the test is run on an X server, which the window's grabs
    // need.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstPlatform test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
