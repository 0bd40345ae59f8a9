// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

// A private cupsd of the run's own (tests/cups/cupsFixture.sh), with raw queues whose backend
// copies each job into a folder, so that what a queue received can be read back. One server a
// program: its folder is chosen once, in main, before anything asks CUPS which server to use.
namespace privateCups {

// Makes the server's folder below the temporary folder, named from name, and points CUPS and its
// tools at the server there, away from the user's own printers. Empty if no folder could be made.
QString ChooseServer(const char *name);
// Stops the server and takes its folder away.
void EndServer();

QString ServerDir();
QString Socket();
// Sends a signal to the private server, as a hang (SIGSTOP) or a crash (SIGKILL) does.
bool SignalServer(int signal);
QString Fixture();

// Runs a CUPS command against the private server; returns its exit code.
int Cups(const QString &program, QStringList arguments, QString *output = nullptr);
bool FixtureDoes(const QStringList &arguments);

// Where the queue's backend leaves its jobs; made writable for the backend, which runs as
// another user.
QString OutFolder(const QString &queue);
void MakeOutFolder(const QString &queue);
bool AddQueue(const QString &queue);
QStringList Jobs(const QString &queue);
int CompletedJobs();

// Waits until the server reports one more completed job and the queue's folder holds it.
QString WaitForJob(const QString &queue, int completedBefore, int jobsBefore, int waitMs = 30000);

// Waits until the page before has gone its whole way: the worker follows a job to its end.
inline bool Settled(const PrintJob *job, int waitMs = 15000)
{
    const auto *cups = static_cast<const CupsPrintJob *>(job);
    QElapsedTimer waited;
    waited.start();
    while (cups->Busy() && waited.elapsed() < waitMs)
        QTest::qWait(5);
    return !cups->Busy();
}

// The sheet the print tests send: a big red cube with its words, a small green sphere without.
inline void WorkTwoRows(TestSheet &sheet)
{
    FormMain &form = *sheet.form;
    sheet.random->script = {0.1, 0.1, 0.6, 0.3};
    Click(Ui(form).picImage[4]);
    Click(Ui(form).lblShape[2]);
    Click(Ui(form).lblColour[0]);
    Click(Ui(form).lblSize[0]);
    Click(Ui(form).picImage[5]);
    Ui(form).txtName->setText(QStringLiteral("Ann"));
}

// A print test's main(): the private server is chosen before anything asks CUPS which server to
// use, so that the user's own printer settings cannot leak in, and ended after the test.
template <typename TestObject> int RunWithServer(const char *name, int argc, char *argv[])
{
    if (ChooseServer(name).isEmpty())
        return 1;
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    TestObject test;
    const int failed = QTest::qExec(&test, argc, argv);
    EndServer();
    return failed;
}

} // namespace privateCups
