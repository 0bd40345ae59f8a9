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

PrintOutcome Outcome(Kind kind, bool local)
{
    PrintOutcome outcome;
    outcome.kind = kind;
    outcome.local = local;
    outcome.server = local ? QStringLiteral("localhost:8631")
                           : QStringLiteral("printserver.school.test:8631");
    outcome.printer = QStringLiteral("Room 4");
    outcome.reason = QStringLiteral("Quota used up");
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
};

void TstPrintOutcome::eachWayIsTold_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("namesPrinter");
    QTest::addColumn<bool>("namesServer"); // where the server is another machine
    QTest::addColumn<bool>("givesReason");

    QTest::newRow("waits at a stopped printer") << Kind::WaitsStopped << true << false << false;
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
        // server is named as it was reached.
        QCOMPARE(message.contains(outcome.server),
                 namesServer && (!local || kind == Kind::CannotEncrypt));
        QCOMPARE(message.contains(outcome.reason), givesReason);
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
    for (int each = int(Kind::WaitsStopped); each <= int(Kind::NoWorker); ++each)
        for (const bool local : {false, true}) {
            const Kind kind = Kind(each);
            const QString message = Message(Outcome(kind, local));
            QVERIFY2(!told.contains(message) || told[message] == kind, qPrintable(message));
            told.insert(message, kind);
        }
}

PICKWELL_TEST_MAIN(TstPrintOutcome)

#include "tst_printOutcome.moc"
