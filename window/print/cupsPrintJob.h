// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/printJob.h"

#include <QCoreApplication>
#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// Pages for the print system's (CUPS) default printer. Each page goes its whole way on a thread
// of its own: the printer and its paper are looked up afresh (the print set-up may change while
// the program runs), the page is laid out on that paper, sent, and what the server answered is
// read back. A print server that is slow, stuck, gone or far away never holds up the window, and
// within AnswerWithin of Print the page has reached the print system or the pupil hears why not.
class CupsPrintJob final : public PrintJob
{
    Q_DECLARE_TR_FUNCTIONS(CupsPrintJob)

public:
    // From Print to the answer, whatever the server or the network does; giving up a job that
    // was made but not finished may take a little longer (CleanUpWithin).
    static constexpr std::chrono::milliseconds AnswerWithin{8000};
    static constexpr std::chrono::milliseconds CleanUpWithin{8500};

    // What a test may do on the print thread.
    struct Hooks
    {
        // Between looking the printer up and sending it the page, where the print system can
        // be changed under the job.
        std::function<void()> beforeSending;
    };

    explicit CupsPrintJob(Hooks hooks = {});
    // A page still on its way is given up; its thread ends at once or, in the middle of a call
    // to the server, at the latest when that call's wait is cut short, and is waited for.
    ~CupsPrintJob() override;

    bool Start(PageScript page, Done done) override;
    // Whether a page is on its way: its thread runs.
    bool Busy() const { return m_thread.joinable(); }

private:
    void Landed(const QString &problem);

    Hooks m_hooks;
    Done m_done;
    std::atomic<bool> m_givenUp = false;
    std::thread m_thread;
    // Where the print thread's answer arrives: on the window's thread, and only while this lives.
    QObject m_context;
};
