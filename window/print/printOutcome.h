// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print-worker/workerProtocol.h"

#include <QCoreApplication>
#include <QString>

// How one Print went, as a value: what the print worker said, or what the window knows of a
// worker it had to end.
struct PrintOutcome
{
    using Kind = workerProtocol::Kind;

    Kind kind = Kind::NoWorker;
    // The print server, as a teacher looks for it, and whether it is this computer's own.
    QString server;
    bool local = true;
    // Whether this computer's print system is where it always is.
    bool usual = true;
    QString printer;
    // The server's own words, where it gave any; for a page that waits at the printer, why (a
    // workerProtocol::fault); for a default printer that is gone, where it was named.
    QString reason;

    // Its messages are translated under its own name.
    Q_DECLARE_TR_FUNCTIONS(PrintOutcome)
};

// What the teacher is told: empty once the page reached the print system and nothing waits.
QString Message(const PrintOutcome &outcome);
