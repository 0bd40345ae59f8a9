// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iterator>

// What the print worker (pickwell-print) and the window say to each other. The worker writes
// lines to its standard output, each a tag and its fields, separated by tabs:
//
//   server  NAME  LOCAL  USUAL   the print server it talks to, as a teacher looks for it; LOCAL
//                                is 1 for this computer's own print system, USUAL is 1 where
//                                that is at its usual address
//   printer NAME                 the default printer, looked up afresh
//   paper   W L LEFT TOP RIGHT BOTTOM
//                                the paper the page goes on and its margins, in hundredths of a
//                                millimetre; or "paper" alone where the printer names none
//   sent                         the page went out whole: from here it may be at the server
//   job     ID                   the server took the page as this job, which may still wait
//   ended                        that job waits no longer: it printed, or never will
//   outcome KIND REASON          the last line: how it went (a Kind, by its name), and the
//                                server's own words, or for a page that waits at the printer,
//                                why (one of the Fault names)
//
// After "paper" it reads the page, as PDF, from its standard input to the end. Its standard
// input carries nothing else, and it never asks anyone anything. No line is longer than
// LongestLine, and it says no more than MostSaid in all: a worker that does is not this one.
//
//   pickwell-print [MILLISECONDS [JOB SERVER]]
//
// MILLISECONDS is the time it has; JOB the job that this window's last page became at SERVER
// (as the "server" line named it), if that may still wait there: while it does, no new page is
// sent, and the outcome says so (still-waiting).
namespace workerProtocol {

inline constexpr char Server[] = "server";
inline constexpr char Printer[] = "printer";
inline constexpr char Paper[] = "paper";
inline constexpr char Sent[] = "sent";
inline constexpr char Job[] = "job";
inline constexpr char JobEnded[] = "ended";
inline constexpr char Outcome[] = "outcome";

inline constexpr int LongestLine = 4096;
inline constexpr int MostSaid = 64 * 1024;

// How a Print went. The worker says each kind up to NotLaidOut; the rest are what the window
// knows of a worker it had to end, or that never said.
enum class Kind
{
    Printed,           // the server has the page, and the printer said nothing against it
    WaitsStopped,      // queued at a printer that was stopped meanwhile
    WaitsAtPrinter,    // queued at a printer that reports a fault (the reason names it)
    StillWaiting,      // the page before still waits at the printer: no new one was sent
    CanceledAtPrinter, // the printer or the server gave the job up
    Unreachable,       // no connection to the print server
    NotAServer,        // the address answers, but it is not a print server (a printer itself)
    NoPrinter,         // no printer installed at all
    NoDefault,         // printers, but none the default
    StaleDefault,      // the default named on this computer (the reason says where) is gone
    NotAccepting,      // the printer refuses jobs
    Stopped,           // the printer is stopped
    Refused,           // the server said no, maybe with its reason
    NeedsPassword,     // the server wants a user name and password
    CannotEncrypt,     // encryption is required here, and the server cannot give it
    Lost,              // the connection broke before the page was whole at the server
    MayNotHavePrinted, // the page went out whole, and no answer came
    NotLaidOut,        // no page came, or it could not be made on the printer's paper
    NoAnswer,          // the server did not answer in time
    NoWorker,          // the print helper could not be started, ended without a word, or said
                       // what it never says
    HelperEnded,       // the print helper ended without a word after the page went out whole
};

// The kinds the worker says, by name, in Kind's order.
inline constexpr const char *KindNames[] = {
    "printed",
    "waits-stopped",
    "waits-at-printer",
    "still-waiting",
    "canceled",
    "unreachable",
    "not-a-server",
    "no-printer",
    "no-default",
    "stale-default",
    "not-accepting",
    "stopped",
    "refused",
    "needs-password",
    "cannot-encrypt",
    "lost",
    "may-not-have-printed",
    "no-page",
};
static_assert(std::size(KindNames) == int(Kind::NotLaidOut) + 1);

// Why a page waits at the printer, as the outcome's reason says it.
namespace fault {
inline constexpr char NoPaper[] = "media-empty";
inline constexpr char Jam[] = "media-jam";
inline constexpr char Open[] = "door-open";
inline constexpr char NoToner[] = "toner-empty";
inline constexpr char Offline[] = "offline";
inline constexpr char Paused[] = "paused";
} // namespace fault

} // namespace workerProtocol
