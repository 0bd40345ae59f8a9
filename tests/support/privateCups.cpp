// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/privateCups.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdlib>

#include <signal.h>

namespace privateCups {

namespace {

QString Dir;

} // namespace

QString ChooseServer(const char *name)
{
    QByteArray dir = QDir::tempPath().toUtf8() + '/' + name + "-XXXXXX";
    if (!mkdtemp(dir.data()))
        return {};
    Dir = QString::fromUtf8(dir);
    qputenv("CUPS_SERVER", dir + "/cups.sock");
    qputenv("HOME", dir);
    // The print system's administration tools live in /usr/sbin, which an ordinary user's PATH
    // leaves out.
    qputenv("PATH", qgetenv("PATH") + ":/usr/sbin:/sbin");
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    return Dir;
}

void EndServer()
{
    FixtureDoes({QStringLiteral("stop"), Dir});
    QDir(Dir).removeRecursively();
}

QString ServerDir()
{
    return Dir;
}

QString Socket()
{
    return Dir + QStringLiteral("/cups.sock");
}

bool SignalServer(int signal)
{
    QFile pidFile(Dir + QStringLiteral("/cupsd.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
    return pid > 0 && ::kill(pid, signal) == 0;
}

QString Fixture()
{
    return QStringLiteral(PICKWELL_SOURCE_DIR "/tests/cups/cupsFixture.sh");
}

int Cups(const QString &program, QStringList arguments, QString *output)
{
    arguments.prepend(Socket());
    arguments.prepend(QStringLiteral("-h"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool FixtureDoes(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Fixture(), arguments);
    const bool done = process.waitForFinished(60000) && process.exitCode() == 0;
    if (!done)
        qWarning().noquote() << "cupsFixture.sh" << arguments << process.readAll();
    return done;
}

QString OutFolder(const QString &queue)
{
    return Dir + QStringLiteral("/out/") + queue;
}

void MakeOutFolder(const QString &queue)
{
    QDir().mkpath(OutFolder(queue));
    QFile::setPermissions(OutFolder(queue), QFileDevice::Permissions(0x7777));
}

bool AddQueue(const QString &queue)
{
    MakeOutFolder(queue);
    return FixtureDoes({QStringLiteral("queue"), Dir, queue, OutFolder(queue)});
}

QStringList Jobs(const QString &queue)
{
    return QDir(OutFolder(queue)).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
}

int CompletedJobs()
{
    QString out;
    Cups(QStringLiteral("lpstat"),
         {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")}, &out);
    return int(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

QString WaitForJob(const QString &queue, int completedBefore, int jobsBefore, int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
        const QStringList jobs = Jobs(queue);
        if (CompletedJobs() > completedBefore && jobs.size() > jobsBefore)
            return OutFolder(queue) + QLatin1Char('/') + jobs.last();
        QTest::qWait(100);
    }
    return {};
}

} // namespace privateCups
