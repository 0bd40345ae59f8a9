// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/pageScript.h"

#include <QString>

#include <functional>

// Where Print sends the sheet: one page at a time, to the system's default printer. The window
// hands the page over as it stands and goes on at once; the print system may take its time, or
// never answer.
class PrintJob
{
public:
    // How it went: an empty problem once the print system has the page, else what went wrong (or
    // may have), in words a teacher can act on.
    using Done = std::function<void(const QString &problem)>;

    virtual ~PrintJob() = default;

    // Starts handing the page over and returns at once; done is called once, later, on the
    // caller's thread. False, and done is not called, while the page before is still on its way.
    virtual bool Start(PageScript page, Done done) = 0;
};
