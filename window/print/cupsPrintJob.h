// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/printJob.h"
#include "window/print/printOutcome.h"

#include <QByteArray>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <functional>

// Pages for the print system's (CUPS) default printer. Each page goes its whole way in a worker
// process of its own, pickwell-print, which talks to the print server in plain blocking calls:
// the printer and its paper are looked up afresh (the print set-up may change while the program
// runs), the page is laid out here on that paper and handed to the worker, which sends it and
// says how it went. Whatever the server, the network or the name server does, the worker is
// ended at the deadline and the pupil hears why; the window never waits for it.
class CupsPrintJob final : public PrintJob
{
public:
    // From Print to the answer, whatever the server or the network does.
    static constexpr std::chrono::milliseconds AnswerWithin{8000};

    // What a test may do while a page is on its way.
    struct Hooks
    {
        // Between looking the printer up and sending it the page, where the print system can
        // be changed under the job.
        std::function<void()> beforeSending;
    };

    // The worker is the installed one unless named, looked for at the first Print.
    explicit CupsPrintJob(Hooks hooks = {}, std::chrono::milliseconds deadline = AnswerWithin,
                          QString worker = QString());
    // A page still on its way is given up: its worker is ended at once.
    ~CupsPrintJob() override;

    bool Start(PageScript page, Done done) override;
    // Whether a page is on its way: its worker runs.
    bool Busy() const { return m_worker.state() != QProcess::NotRunning; }
    // How the last page went, as the message to the teacher was made from it.
    const PrintOutcome &LastOutcome() const { return m_outcome; }

private:
    // What the worker says, as it comes, line by line.
    void ReadWorker();
    // One line the worker said.
    void Take(const QList<QByteArray> &fields);
    void SendPage(const QList<QByteArray> &paper);
    void Ended();
    // How the page went: the outcome kept and the window told, once.
    void Conclude(PrintOutcome::Kind kind);
    // A worker that says what this one never says: ended at once, as one that did not run.
    void Broken();

    Hooks m_hooks;
    std::chrono::milliseconds m_deadline;
    QString m_program;
    PageScript m_page;
    Done m_done;
    PrintOutcome m_outcome;
    // The page laid out on the usual paper, which most printers take, before the printer is
    // known.
    QByteArray m_pdf;
    // What is known of the worker: whether it said how it went, whether the page went out whole,
    // and whether it was ended at the deadline.
    bool m_told = false;
    bool m_sent = false;
    bool m_expired = false;
    bool m_broken = false;
    // What is still to be read of a line, and how much the worker said in all.
    QByteArray m_heard;
    qsizetype m_saidInAll = 0;
    // The job that the last page became at its server, while it may still wait there: the next
    // worker asks after it before it sends another.
    QString m_lastJob;
    QString m_lastJobServer;
    QProcess m_worker;
    QTimer m_expiry;
};
