// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/printOutcome.h"

#include <QCoreApplication>

namespace {

// A page queued at a printer that says why it does not print it.
QString Waiting(const PrintOutcome &outcome)
{
    namespace fault = workerProtocol::fault;
    const QString &why = outcome.reason;
    if (why == QLatin1String(fault::NoPaper))
        //: A message to the teacher after Print: the page waits at printer %1, which is out of
        //: paper.
        return PrintOutcome::tr(
                   "The worksheet is waiting at the printer \"%1\": it is out of paper. Put "
                   "paper in, and the page prints.")
            .arg(outcome.printer);
    if (why == QLatin1String(fault::Jam))
        //: A message to the teacher after Print: the page waits at printer %1, whose paper is
        //: jammed.
        return PrintOutcome::tr(
                   "The worksheet is waiting at the printer \"%1\": paper is stuck in it. Clear "
                   "the stuck paper, and the page prints.")
            .arg(outcome.printer);
    if (why == QLatin1String(fault::Open))
        //: A message to the teacher after Print: the page waits at printer %1, which has a door
        //: or cover open.
        return PrintOutcome::tr(
                   "The worksheet is waiting at the printer \"%1\": a door or cover of it is "
                   "open. Close it, and the page prints.")
            .arg(outcome.printer);
    if (why == QLatin1String(fault::NoToner))
        //: A message to the teacher after Print: the page waits at printer %1, which is out of
        //: toner or ink.
        return PrintOutcome::tr(
                   "The worksheet is waiting at the printer \"%1\": it is out of toner or ink. "
                   "Put in a new cartridge, and the page prints.")
            .arg(outcome.printer);
    if (why == QLatin1String(fault::Paused))
        return Message({PrintOutcome::Kind::WaitsStopped, outcome.server, outcome.local,
                        outcome.usual, outcome.printer, QString()});
    //: A message to the teacher after Print: the page waits at printer %1, which its print
    //: server cannot reach (switched off, or not connected).
    return PrintOutcome::tr(
               "The worksheet is waiting at the printer \"%1\": the printer does not answer. "
               "Check that it is switched on and connected, and the page prints.")
        .arg(outcome.printer);
}

} // namespace

QString Message(const PrintOutcome &outcome)
{
    using Kind = PrintOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Printed:
        return QString();
    case Kind::WaitsStopped:
        //: A message to the teacher after Print: the job is queued at the printer %1, which is
        //: stopped.
        return PrintOutcome::tr(
                   "The worksheet waits in the queue of the printer \"%1\", which is stopped: it "
                   "prints once the printer is started again.")
            .arg(outcome.printer);
    case Kind::WaitsAtPrinter:
        return Waiting(outcome);
    case Kind::StillWaiting:
        // Known why: as it was told when it was sent.
        if (!outcome.reason.isEmpty())
            return Waiting(outcome);
        //: A message to the teacher after Print: the page printed before, at printer %1, has not
        //: come out yet (it waits its turn, or is printing), so no second page was sent.
        return PrintOutcome::tr(
                   "The previous worksheet has not come out of the printer \"%1\" yet, so "
                   "Pickwell did not send it again. Wait for it, then print again if it does not "
                   "come.")
            .arg(outcome.printer);
    case Kind::CanceledAtPrinter:
        //: A message to the teacher after Print: the printer %1 or its print server gave the job
        //: up before it printed.
        return PrintOutcome::tr(
                   "The worksheet was not printed: the printer \"%1\" cancelled it. Print "
                   "again.")
            .arg(outcome.printer);
    case Kind::NotAServer:
        //: A message to the teacher after Print: this computer is set up to print through the
        //: address %1, which answers as a printer does, not as a print server (CUPS).
        return PrintOutcome::
            tr("The worksheet was not printed: \"%1\" is a printer, not a print server. "
               "Ask whoever looks after the printers to add it as a printer on this computer or "
               "on the print server, then print again.")
                .arg(outcome.server);
    case Kind::StaleDefault:
        //: A message to the teacher after Print: the default printer %1, named in %2 (a
        //: setting such as LPDEST, or a settings file), no longer exists.
        return PrintOutcome::tr(
                   "The worksheet was not printed: the default printer \"%1\", named in %2, "
                   "does not exist. Choose an existing printer as the default there, then print "
                   "again.")
            .arg(outcome.printer, outcome.reason);
    case Kind::HelperEnded:
        //: A message to the teacher after Print: Pickwell's print helper stopped just after
        //: it sent the page to printer %1, so it may have printed.
        return PrintOutcome::tr(
                   "The worksheet may have printed: Pickwell's print helper stopped just after it "
                   "sent the page. Look in the queue of the printer \"%1\" before printing "
                   "again, so that it does not print twice.")
            .arg(outcome.printer);
    case Kind::Unreachable:
        if (outcome.local && !outcome.usual)
            //: A message to the teacher after Print: this computer is set up to print through
            //: its own print system at the address %1 (host:port, or a socket), where nothing
            //: answers.
            return PrintOutcome::tr(
                       "The worksheet was not printed: Pickwell cannot reach the print system on "
                       "this computer at \"%1\". Check that the print service (CUPS) is running "
                       "there, "
                       "or that this computer's print settings name the right place, then print "
                       "again.")
                .arg(outcome.server);
        if (outcome.local)
            //: A message to the teacher after Print: the print system (CUPS) of this computer
            //: cannot be reached.
            return PrintOutcome::tr(
                "The worksheet was not printed: Pickwell cannot reach the print system on "
                "this computer. Check that the print service (CUPS) is running, then print "
                "again.");
        //: A message to the teacher after Print: %1 is the school's shared print server, as
        //: host:port.
        return PrintOutcome::tr(
                   "The worksheet was not printed: Pickwell cannot reach the print server \"%1\". "
                   "Check that the server is running and can be reached over the network, then "
                   "print again.")
            .arg(outcome.server);
    case Kind::NoAnswer:
        if (outcome.local)
            //: A message to the teacher after Print: this computer's print system did not answer in
            //: time.
            return PrintOutcome::tr(
                "The worksheet was not printed: the print system on this computer does not "
                "answer. Check that the print service (CUPS) is running, then print again.");
        //: A message to the teacher after Print: %1 is the shared print server, which did not
        //: answer in time.
        return PrintOutcome::tr(
                   "The worksheet was not printed: the print server \"%1\" does not answer. Check "
                   "that the server is running and can be reached over the network, then print "
                   "again.")
            .arg(outcome.server);
    case Kind::NoPrinter:
        //: A message to the teacher after Print: there is no printer at all.
        return PrintOutcome::tr(
            "The worksheet was not printed: no printer is installed. Add a printer, "
            "then print again.");
    case Kind::NoDefault:
        //: A message to the teacher after Print: printers exist, but none is the default one.
        return PrintOutcome::tr(
            "The worksheet was not printed: no default printer is chosen. Choose one, "
            "then print again.");
    case Kind::NotAccepting:
        //: A message to the teacher after Print: %1 is the printer's name, as the print system
        //: calls it.
        return PrintOutcome::tr(
                   "The worksheet was not printed: the printer \"%1\" is not accepting jobs. "
                   "Let it accept jobs again, then print again.")
            .arg(outcome.printer);
    case Kind::Stopped:
        //: A message to the teacher after Print: %1 is the printer's name.
        return PrintOutcome::tr(
                   "The worksheet was not printed: the printer \"%1\" is stopped. Start it "
                   "again, then print again.")
            .arg(outcome.printer);
    case Kind::Refused:
        if (outcome.reason.isEmpty())
            //: A message to the teacher after Print: printer %1 refused the job, giving no reason.
            return PrintOutcome::tr("The worksheet was not printed: the printer \"%1\" refused it.")
                .arg(outcome.printer);
        //: A message to the teacher after Print: printer %1 refused the job; %2 is the print
        //: server's own reason, as it gave it (often in English).
        return PrintOutcome::tr("The worksheet was not printed: the printer \"%1\" refused it: %2")
            .arg(outcome.printer, outcome.reason);
    case Kind::NeedsPassword:
        if (outcome.local)
            //: A message to the teacher after Print: this computer's print system wants a user name
            //: and password before it prints, which Pickwell has no way to give.
            return PrintOutcome::tr(
                "The worksheet was not printed: the print system on this computer asks for a "
                "user name and password. Ask whoever looks after the printers to let "
                "Pickwell print without a password, then print again.");
        //: A message to the teacher after Print: %1 is the shared print server, which wants a user
        //: name and password before it prints.
        return PrintOutcome::
            tr("The worksheet was not printed: the print server \"%1\" asks for a user name and "
               "password. Ask whoever looks after the printers to let this computer print "
               "without a password, then print again.")
                .arg(outcome.server);
    case Kind::CannotEncrypt:
        //: A message to the teacher after Print: this computer prints only over an encrypted
        //: connection, and the shared print server %1 cannot encrypt.
        return PrintOutcome::tr(
                   "The worksheet was not printed: this computer prints only over an encrypted "
                   "connection, and the print server \"%1\" cannot encrypt. Ask whoever looks "
                   "after the printers to set encryption up, then print again.")
            .arg(outcome.server);
    case Kind::Lost:
        if (outcome.local)
            //: A message to the teacher after Print: this computer's print system stopped answering
            //: while the page was sent.
            return PrintOutcome::tr(
                "The worksheet was not printed: the print system on this computer stopped "
                "answering while the page was sent. Check that the print service (CUPS) "
                "is running, then print again.");
        //: A message to the teacher after Print: %1 is the shared print server; the connection
        //: broke while the page was sent.
        return PrintOutcome::tr(
                   "The worksheet was not printed: the connection to the print server \"%1\" "
                   "was lost while the page was sent. Print again in a moment.")
            .arg(outcome.server);
    case Kind::MayNotHavePrinted:
        if (outcome.local)
            //: A message to the teacher after Print: the page went out whole, but no one can tell
            //: whether it arrived; %1 is the printer's name.
            return PrintOutcome::tr(
                       "The worksheet may not have printed: the print system on this computer "
                       "stopped answering just as the page had been sent. Look in the queue of "
                       "the printer \"%1\" before printing again, so that it does not print "
                       "twice.")
                .arg(outcome.printer);
        //: A message to the teacher after Print: as before, at the shared print server %1; %2 is
        //: the printer's name.
        return PrintOutcome::tr(
                   "The worksheet may not have printed: the print server \"%1\" stopped "
                   "answering just as the page had been sent. Look in the queue of the printer "
                   "\"%2\" before printing again, so that it does not print twice.")
            .arg(outcome.server, outcome.printer);
    case Kind::NotLaidOut:
        //: A message to the teacher after Print: the page could not be laid out on the
        //: printer's paper.
        return PrintOutcome::tr(
            "The worksheet was not printed: the page could not be made ready for the "
            "printer. Print again.");
    case Kind::NoWorker:
        //: A message to the teacher after Print: the program's own print helper
        //: (pickwell-print) could not be started or stopped without a word.
        return PrintOutcome::tr(
            "The worksheet was not printed: Pickwell's print helper did not run. Install "
            "Pickwell again, then print again.");
    }
    return QString();
}
