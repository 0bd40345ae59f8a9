// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

// Where Print sends the sheet: one page at a time, to the system's default printer. The window
// hands a page over and goes on at once; the print system may take its time, or never answer.
class PrintJob
{
public:
    // Draws the page on a device of the printer's paper; false when it could not.
    using LayOut = std::function<bool(QPagedPaintDevice &page)>;
    // How it went: an empty problem once the print system has taken the job, else what went
    // wrong, in words a teacher can act on.
    using Done = std::function<void(const QString &problem)>;

    virtual ~PrintJob() = default;

    // Starts handing a page over and returns at once. layOut and then done are called once
    // each, on the caller's thread (layOut not at all when no printer can take the page).
    // False, and neither is called, while the page before is still being handed over.
    virtual bool Start(LayOut layOut, Done done) = 0;
};
