// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/printJob.h"

#include <QCoreApplication>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// Pages for the print system's (CUPS) default printer, handed over on a thread of their own: a
// print server that is slow, stuck or gone never holds up the window, and within AnswerWithin of
// Print the pupil hears how it went. The printer and its state are looked up afresh for every
// page, since the print set-up may change while the program runs.
class CupsPrintJob final : public PrintJob
{
    Q_DECLARE_TR_FUNCTIONS(CupsPrintJob)

public:
    static constexpr std::chrono::milliseconds AnswerWithin{8000};

    CupsPrintJob();
    ~CupsPrintJob() override;

    bool Start(LayOut layOut, Done done) override;

    // Called on the print thread between looking the printer up and sending it the page, where a
    // test can change the print system under it.
    std::function<void()> beforeSending;

    struct Exchange;

private:
    void LayOutPage(const std::shared_ptr<Exchange> &exchange);
    void Finish(const std::shared_ptr<Exchange> &exchange, const QString &problem);

    // Where the print thread's reports arrive: on the window's thread, and only while this lives.
    QObject m_context;
    std::shared_ptr<Exchange> m_exchange;
    LayOut m_layOut;
    Done m_done;
};
