// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/workerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

QString InstalledWorker(const QString &name, const QString &fromProgram)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(name);
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(program.filePath(fromProgram));
}

void ReadyWorker(QProcess &worker)
{
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Not the folder the program was started from, which may hold anything, a library of the
    // same name as one the worker loads among it.
    worker.setWorkingDirectory(QStringLiteral("/"));
    worker.setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

void EndWorker(QProcess &worker)
{
    QObject::disconnect(&worker, nullptr, nullptr, nullptr);
    if (worker.state() != QProcess::NotRunning) {
        worker.kill();
        worker.waitForFinished(200);
    }
}
