// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// How one Print went, as a value: what the print worker said, or what the window knows of a
// worker it had to end.
struct PrintOutcome
{
    enum class Kind
    {
        Printed,
        WaitsStopped,      // queued at a printer that was stopped meanwhile
        Unreachable,       // no connection to the print server
        NoAnswer,          // the server did not answer in time
        NoPrinter,         // no printer installed at all
        NoDefault,         // printers, but none the default
        NotAccepting,      // the printer refuses jobs
        Stopped,           // the printer is stopped
        Refused,           // the server said no, maybe with its reason
        NeedsPassword,     // the server wants a user name and password
        CannotEncrypt,     // encryption is required here, and the server cannot give it
        Lost,              // the connection broke before the page was whole at the server
        MayNotHavePrinted, // the page went out whole, and no answer came
        NotLaidOut,        // the page could not be made on the printer's paper
        NoWorker,          // the print helper could not be started, or ended without a word
    };

    Kind kind = Kind::NoWorker;
    // The print server, as a teacher looks for it, and whether it is this computer's own.
    QString server;
    bool local = true;
    QString printer;
    // The server's own words, where it gave any.
    QString reason;
};

// What the teacher is told: empty once the page reached the print system and nothing waits.
QString Message(const PrintOutcome &outcome);
