// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iterator>

// What the print worker (pickwell-print) and the window say to each other. The worker writes
// lines to its standard output, each a tag and its fields, separated by tabs:
//
//   server  NAME  LOCAL          the print server it talks to, as a teacher looks for it; LOCAL
//                                is 1 for this computer's own print system
//   printer NAME                 the default printer, looked up afresh
//   paper   W L LEFT TOP RIGHT BOTTOM
//                                the printer's default paper and margins, in hundredths of a
//                                millimetre; or "paper" alone where the printer names none
//   sent                         the page went out whole: from here it may be at the server
//   outcome KIND REASON          the last line: how it went (a Kind, by its name), and the
//                                server's own words
//
// After "paper" it reads the page, as PDF, from its standard input to the end. Its standard
// input carries nothing else, and it never asks anyone anything.
namespace workerProtocol {

inline constexpr char Server[] = "server";
inline constexpr char Printer[] = "printer";
inline constexpr char Paper[] = "paper";
inline constexpr char Sent[] = "sent";
inline constexpr char Outcome[] = "outcome";

// How a Print went. The worker says each kind up to NotLaidOut; the last two are what the window
// knows of a worker it had to end, or that never said.
enum class Kind
{
    Printed,
    WaitsStopped,      // queued at a printer that was stopped meanwhile
    Unreachable,       // no connection to the print server
    NoPrinter,         // no printer installed at all
    NoDefault,         // printers, but none the default
    NotAccepting,      // the printer refuses jobs
    Stopped,           // the printer is stopped
    Refused,           // the server said no, maybe with its reason
    NeedsPassword,     // the server wants a user name and password
    CannotEncrypt,     // encryption is required here, and the server cannot give it
    Lost,              // the connection broke before the page was whole at the server
    MayNotHavePrinted, // the page went out whole, and no answer came
    NotLaidOut,        // no page came, or it could not be made on the printer's paper
    NoAnswer,          // the server did not answer in time
    NoWorker,          // the print helper could not be started, or ended without a word
};

// The kinds the worker says, by name, in Kind's order.
inline constexpr const char *KindNames[] = {
    "printed",        "waits-stopped",  "unreachable", "no-printer",
    "no-default",     "not-accepting",  "stopped",     "refused",
    "needs-password", "cannot-encrypt", "lost",        "may-not-have-printed",
    "no-page",
};
static_assert(std::size(KindNames) == int(Kind::NotLaidOut) + 1);

} // namespace workerProtocol
