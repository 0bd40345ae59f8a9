// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/printJob.h"
#include "window/print/printer.h"

#include <QPageLayout>
#include <QPdfWriter>

// A print job for tests: lays the page out on A4 into a PDF file and tells how it went, at once
// or, with hold, only when the test releases it; or refuses the page (refuseWith).
class FilePrintJob final : public PrintJob
{
public:
    explicit FilePrintJob(QString pdf = QString()) : file(std::move(pdf)) {}

    bool Start(PageScript page, Done done) override
    {
        if (m_done)
            return false;
        ++started;
        m_page = std::move(page);
        m_done = std::move(done);
        if (!hold)
            Release();
        return true;
    }

    // Lays the held page out and tells how it went.
    void Release()
    {
        QString problem = refuseWith;
        if (problem.isEmpty()) {
            QPdfWriter writer(file);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(6.35, 6.35, 6.35, 6.35),
                                             QPageLayout::Millimeter));
            PagePrinter printer(writer);
            std::exchange(m_page, PageScript()).Replay(printer);
            if (!printer.Succeeded())
                problem = QStringLiteral("the page could not be laid out");
        }
        std::exchange(m_done, Done())(problem);
    }

    bool Holding() const { return bool(m_done); }

    QString file;
    QString refuseWith;
    bool hold = false;
    int started = 0;

private:
    PageScript m_page;
    Done m_done;
};
