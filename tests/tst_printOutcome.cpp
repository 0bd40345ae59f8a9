// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher is told of each way a Print can go: said for all but a page that printed,
// each way in words of its own, with the printer, the shared server and the server's reason
// where they belong, and never sending the teacher to another computer than the one at fault.

#include "tests/support/testMain.h"
#include "window/print/printOutcome.h"

#include <QHash>
#include <QTest>

Q_DECLARE_METATYPE(PrintOutcome::Kind)

namespace {

using Kind = PrintOutcome::Kind;

// What the worker says with each kind: the server's words, why a page waits, or where a
// default was named.
QString ReasonFor(Kind kind)
{
    switch (kind) {
    case Kind::WaitsAtPrinter:
        return QString::fromLatin1(workerProtocol::fault::NoPaper);
    case Kind::StaleDefault:
        return QStringLiteral("LPDEST");
    default:
        return QStringLiteral("Quota used up");
    }
}

PrintOutcome Outcome(Kind kind, bool local)
{
    PrintOutcome outcome;
    outcome.kind = kind;
    outcome.local = local;
    outcome.server =
        local ? QStringLiteral("localhost:8631") : QStringLiteral("printserver.school.test:8631");
    outcome.printer = QStringLiteral("Room 4");
    // A page still waiting for no reason the printer gives has a message of its own.
    outcome.reason = kind == Kind::StillWaiting ? QString() : ReasonFor(kind);
    return outcome;
}

} // namespace

class TstPrintOutcome : public QObject
{
    Q_OBJECT

private slots:
    void eachWayIsTold_data();
    void eachWayIsTold();
    void noTwoWaysAreToldAlike();
    void whyAPageWaitsIsTold_data();
    void whyAPageWaitsIsTold();
    void thisComputersServerElsewhereIsNamed();
};

void TstPrintOutcome::eachWayIsTold_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("namesPrinter");
    QTest::addColumn<bool>("namesServer"); // where the server is another machine
    QTest::addColumn<bool>("givesReason");

    QTest::newRow("waits at a stopped printer") << Kind::WaitsStopped << true << false << false;
    QTest::newRow("waits at a printer out of paper")
        << Kind::WaitsAtPrinter << true << false << false;
    QTest::newRow("the page before still waits") << Kind::StillWaiting << true << false << false;
    QTest::newRow("cancelled at the printer") << Kind::CanceledAtPrinter << true << false << false;
    QTest::newRow("not a print server") << Kind::NotAServer << false << true << false;
    QTest::newRow("a default that is gone") << Kind::StaleDefault << true << false << true;
    QTest::newRow("unreachable") << Kind::Unreachable << false << true << false;
    QTest::newRow("no answer") << Kind::NoAnswer << false << true << false;
    QTest::newRow("no printer") << Kind::NoPrinter << false << false << false;
    QTest::newRow("no default") << Kind::NoDefault << false << false << false;
    QTest::newRow("not accepting") << Kind::NotAccepting << true << false << false;
    QTest::newRow("stopped") << Kind::Stopped << true << false << false;
    QTest::newRow("refused") << Kind::Refused << true << false << true;
    QTest::newRow("needs a password") << Kind::NeedsPassword << false << true << false;
    QTest::newRow("cannot encrypt") << Kind::CannotEncrypt << false << true << false;
    QTest::newRow("lost") << Kind::Lost << false << true << false;
    QTest::newRow("may not have printed") << Kind::MayNotHavePrinted << true << true << false;
    QTest::newRow("not laid out") << Kind::NotLaidOut << false << false << false;
    QTest::newRow("no worker") << Kind::NoWorker << false << false << false;
    QTest::newRow("the worker ended after sending") << Kind::HelperEnded << true << false << false;
}

void TstPrintOutcome::eachWayIsTold()
{
    QFETCH(Kind, kind);
    QFETCH(bool, namesPrinter);
    QFETCH(bool, namesServer);
    QFETCH(bool, givesReason);
    for (const bool local : {false, true}) {
        const PrintOutcome outcome = Outcome(kind, local);
        const QString message = Message(outcome);
        QVERIFY2(!message.isEmpty(), local ? "this computer" : "a shared server");
        QCOMPARE(message.contains(outcome.printer), namesPrinter);
        // Encryption is asked of this computer's own server only over the network, and that
        // server is named as it was reached; so is an address that is not a print server.
        QCOMPARE(message.contains(outcome.server),
                 namesServer &&
                     (!local || kind == Kind::CannotEncrypt || kind == Kind::NotAServer));
        QCOMPARE(!outcome.reason.isEmpty() && message.contains(outcome.reason), givesReason);
        // Once the page may be at the server, never "not printed".
        if (kind == Kind::HelperEnded || kind == Kind::MayNotHavePrinted ||
            kind == Kind::WaitsAtPrinter || kind == Kind::StillWaiting)
            QVERIFY2(!message.contains(QLatin1String("not printed")), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1Char('%')), qPrintable(message));
    }
    // A refusal without the server's words is still told.
    PrintOutcome bare = Outcome(kind, false);
    bare.reason.clear();
    QVERIFY(!Message(bare).isEmpty());
}

void TstPrintOutcome::noTwoWaysAreToldAlike()
{
    QVERIFY(Message(Outcome(Kind::Printed, true)).isEmpty());
    QVERIFY(Message(Outcome(Kind::Printed, false)).isEmpty());
    QHash<QString, Kind> told;
    for (int each = int(Kind::WaitsStopped); each <= int(Kind::HelperEnded); ++each)
        for (const bool local : {false, true}) {
            const Kind kind = Kind(each);
            const QString message = Message(Outcome(kind, local));
            QVERIFY2(!told.contains(message) || told[message] == kind, qPrintable(message));
            told.insert(message, kind);
        }
}

void TstPrintOutcome::whyAPageWaitsIsTold_data()
{
    namespace fault = workerProtocol::fault;
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("says");
    QTest::newRow("out of paper") << QString::fromLatin1(fault::NoPaper) << "out of paper";
    QTest::newRow("jammed") << QString::fromLatin1(fault::Jam) << "stuck";
    QTest::newRow("a door open") << QString::fromLatin1(fault::Open) << "door or cover";
    QTest::newRow("no toner") << QString::fromLatin1(fault::NoToner) << "toner or ink";
    QTest::newRow("switched off") << QString::fromLatin1(fault::Offline) << "switched on";
    QTest::newRow("stopped") << QString::fromLatin1(fault::Paused) << "which is stopped";
}

// Each fault in words of its own, naming the printer; a later press that finds the page still
// waiting there says the same, and sends no other.
void TstPrintOutcome::whyAPageWaitsIsTold()
{
    QFETCH(QString, reason);
    QFETCH(QString, says);
    PrintOutcome outcome = Outcome(Kind::WaitsAtPrinter, false);
    outcome.reason = reason;
    const QString message = Message(outcome);
    QVERIFY2(message.contains(says) && message.contains(QLatin1String("\"Room 4\"")),
             qPrintable(message));
    outcome.kind = Kind::StillWaiting;
    QCOMPARE(Message(outcome), message);
}

// This computer's print system where it is not usually: the address is said, as the teacher
// set it up.
void TstPrintOutcome::thisComputersServerElsewhereIsNamed()
{
    PrintOutcome outcome = Outcome(Kind::Unreachable, true);
    outcome.usual = false;
    QVERIFY2(Message(outcome).contains(QLatin1String("\"localhost:8631\"")),
             qPrintable(Message(outcome)));
    QVERIFY(Message(outcome) != Message(Outcome(Kind::Unreachable, true)));
}

PICKWELL_TEST_MAIN(TstPrintOutcome)

#include "tst_printOutcome.moc"
