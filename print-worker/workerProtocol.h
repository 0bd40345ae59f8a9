// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
//   outcome KIND REASON          the last line: how it went, and the server's own words
//
// After "paper" it reads the page, as PDF, from its standard input to the end. Its standard
// input carries nothing else, and it never asks anyone anything.
namespace workerProtocol {

inline constexpr char Server[] = "server";
inline constexpr char Printer[] = "printer";
inline constexpr char Paper[] = "paper";
inline constexpr char Sent[] = "sent";
inline constexpr char Outcome[] = "outcome";

// The kinds of outcome, as written after "outcome".
inline constexpr char Printed[] = "printed";
inline constexpr char WaitsStopped[] = "waits-stopped";
inline constexpr char Unreachable[] = "unreachable";
inline constexpr char NoPrinter[] = "no-printer";
inline constexpr char NoDefault[] = "no-default";
inline constexpr char NotAccepting[] = "not-accepting";
inline constexpr char Stopped[] = "stopped";
inline constexpr char Refused[] = "refused";
inline constexpr char NeedsPassword[] = "needs-password";
inline constexpr char CannotEncrypt[] = "cannot-encrypt";
inline constexpr char Lost[] = "lost";
inline constexpr char MayNotHavePrinted[] = "may-not-have-printed";
inline constexpr char NoPage[] = "no-page";

} // namespace workerProtocol
