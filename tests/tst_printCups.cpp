// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing through a real CUPS server: a private cupsd of the test's own, with raw queues whose
// backend copies each job into a folder, so the test can read the page the queue received.

#include "tests/support/pdfPage.h"
#include "tests/support/privateCups.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/print/cupsPrintJob.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#include <signal.h>

namespace {

using namespace privateCups;

// A CUPS command line against the private server, run as the job is about to send its page.
int Shell(const QString &command)
{
    return std::system(qPrintable(command.arg(Socket())));
}

} // namespace

class TstPrintCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void printsOnTheDefaultPrinter();
    void followsTheDefaultAsItChanges();
    void failures_data();
    void failures();
    void aServerThatHangsNeverStopsTheWindow();
    void aServerThatDiesWhilePrintingIsTold();
    void aRefusedJobIsToldWithTheServersReason();
    void changesBetweenLookUpAndSending_data();
    void changesBetweenLookUpAndSending();
    void aHeldAccessKeyPrintsOnePage();
    void aBrokenWorkerIsTold_data();
    void aBrokenWorkerIsTold();
    void aMissingWorkerCostsNothing_data();
    void aMissingWorkerCostsNothing();

private:
    QStringList m_messages;
};

void TstPrintCups::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral("/usr/sbin/cupsd")),
             "cupsd is missing: install cups-daemon and cups-client (./test does)");
    QVERIFY(FixtureDoes({QStringLiteral("start"), ServerDir()}));
}

void TstPrintCups::init()
{
    // Every test starts from one running server with one idle queue as the default printer.
    QVERIFY(FixtureDoes({QStringLiteral("start"), ServerDir()}));
    QString list;
    Cups(QStringLiteral("lpstat"), {QStringLiteral("-p")}, &list);
    for (const QString &line : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.section(QLatin1Char(' '), 1, 1);
        if (line.startsWith(QLatin1String("printer ")) && name != QLatin1String("pickwell-test"))
            Cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
    }
    Cups(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    QVERIFY(AddQueue(QStringLiteral("pickwell-test")));
    QCOMPARE(Cups(QStringLiteral("cupsenable"), {QStringLiteral("pickwell-test")}), 0);
    QCOMPARE(Cups(QStringLiteral("cupsaccept"), {QStringLiteral("pickwell-test")}), 0);
    QCOMPARE(
        Cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("pickwell-test")}),
        0);
    m_messages.clear();
}

void TstPrintCups::cleanupTestCase()
{
    QVERIFY(FixtureDoes({QStringLiteral("stop"), ServerDir()}));
}

void TstPrintCups::printsOnTheDefaultPrinter()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    QVERIFY(ShowActive(form));
    WorkTwoRows(sheet);
    const SheetSnapshot before = Snapshot(form);
    const int completed = CompletedJobs();

    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier); // the menu's access key
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(Snapshot(form), before);

    const QString job = WaitForJob(QStringLiteral("pickwell-test"), completed, 0);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QVERIFY2(!job.isEmpty(), "the queue received no job");
    const QStringList lines = LineTexts(PdfLines(job));
    QVERIFY2(lines.size() == 9, qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(lines.first(), QStringLiteral("Pickwell"));
    QCOMPARE(lines[1], QStringLiteral("Shape Colour Size"));
    QCOMPARE(lines[2], QStringLiteral("cube red big"));
    QCOMPARE(lines.last(), QStringLiteral("Name: Ann"));

    // In colour, although the queue has no driver and would default to greyscale.
    const QImage page = RenderPage(job, 96);
    int red = 0;
    int green = 0;
    for (int y = 0; y < page.height() / 3; ++y)
        for (int x = 0; x < page.width() / 3; ++x) {
            const QRgb p = page.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90;
            green += qGreen(p) > 200 && qRed(p) < 90 && qBlue(p) < 90;
        }
    QVERIFY2(red > 100 && green > 20, qPrintable(QStringLiteral("%1 %2").arg(red).arg(green)));
}

void TstPrintCups::followsTheDefaultAsItChanges()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    WorkTwoRows(sheet);

    // A printer added and made the default while the window stays open takes the next job.
    QVERIFY(AddQueue(QStringLiteral("second")));
    QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("second")}), 0);
    int completed = CompletedJobs();
    const int firstJobs = int(Jobs(QStringLiteral("pickwell-test")).size());
    Ui(form).menuPrint->trigger();
    QVERIFY(!WaitForJob(QStringLiteral("second"), completed, 0).isEmpty());
    QVERIFY(Settled(sheet.printJob));
    QCOMPARE(Jobs(QStringLiteral("pickwell-test")).size(), firstJobs);

    // And back again.
    QCOMPARE(
        Cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("pickwell-test")}),
        0);
    completed = CompletedJobs();
    Ui(form).menuPrint->trigger();
    QVERIFY(!WaitForJob(QStringLiteral("pickwell-test"), completed, firstJobs).isEmpty());
    QCOMPARE(Jobs(QStringLiteral("second")).size(), 1);
    QCOMPARE(m_messages, QStringList());
}

void TstPrintCups::failures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("says");

    QTest::newRow("no printer installed") << "remove"
                                          << "no printer is installed";
    QTest::newRow("no default printer") << "no default"
                                        << "no default printer is chosen";
    QTest::newRow("default printer stopped") << "disable"
                                             << "\"pickwell-test\" is stopped";
    QTest::newRow("default printer rejects jobs") << "reject"
                                                  << "\"pickwell-test\" is not accepting jobs";
    QTest::newRow("print system not running") << "stop"
                                              << "cannot reach the print system";
}

void TstPrintCups::failures()
{
    QFETCH(QString, breakage);
    QFETCH(QString, says);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    QVERIFY(ShowActive(form));
    WorkTwoRows(sheet);
    SelectByMouse(form, 1, SlotColumn::Shape);
    QWidget *keyboardFocus = QApplication::focusWidget();
    const SheetSnapshot before = Snapshot(form);

    const QString queue = QStringLiteral("pickwell-test");
    if (breakage == QLatin1String("remove")) {
        QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}), 0);
    } else if (breakage == QLatin1String("no default")) {
        QVERIFY(AddQueue(QStringLiteral("second")));
        QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}), 0);
        QString def;
        Cups(QStringLiteral("lpstat"), {QStringLiteral("-d")}, &def);
        QVERIFY2(def.contains(QLatin1String("no system default")), qPrintable(def));
    } else if (breakage == QLatin1String("disable")) {
        QCOMPARE(Cups(QStringLiteral("cupsdisable"), {queue}), 0);
    } else if (breakage == QLatin1String("reject")) {
        QCOMPARE(Cups(QStringLiteral("cupsreject"), {queue}), 0);
    } else {
        QVERIFY(FixtureDoes({QStringLiteral("stop"), ServerDir()}));
    }
    const int jobs = int(Jobs(queue).size());

    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);

    QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 10000);
    QVERIFY2(m_messages[0].contains(says, Qt::CaseInsensitive), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].contains(QLatin1String("not printed")), qPrintable(m_messages[0]));
    QCOMPARE(Snapshot(form), before);
    QCOMPARE(QApplication::focusWidget(), keyboardFocus);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{1, SlotColumn::Shape}));
    QCOMPARE(int(Jobs(queue).size()), jobs);
}

void TstPrintCups::aServerThatHangsNeverStopsTheWindow()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    QVERIFY(ShowActive(form));
    WorkTwoRows(sheet);
    const QString queue = QStringLiteral("pickwell-test");
    const int jobs = int(Jobs(queue).size());

    QVERIFY(SignalServer(SIGSTOP));
    // The window's own heartbeat: it only beats while the window's thread is free.
    int beats = 0;
    QTimer heart;
    QObject::connect(&heart, &QTimer::timeout, [&beats] { ++beats; });
    heart.start(50);
    QElapsedTimer waited;
    waited.start();
    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);

    // Covered, uncovered, clicked while the print system says nothing.
    QTest::qWait(1000);
    QVERIFY2(beats >= 10, qPrintable(QString::number(beats)));
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(Ui(form).lblShape[1]); // the sphere's word, for the row that waits for it
    QCOMPARE(Ui(form).lblRandomShape[1]->text(), QStringLiteral("sphere"));
    const SheetSnapshot pressed = Snapshot(form);

    QTRY_VERIFY_WITH_TIMEOUT(!m_messages.isEmpty(), 10000);
    QVERIFY2(waited.elapsed() < 10000, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(beats >= waited.elapsed() / 50 / 2);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QLatin1String("does not answer")), qPrintable(m_messages[0]));
    QCOMPARE(Snapshot(form), pressed);

    // Once it answers again, nothing of the page given up comes out, and Print prints again.
    QVERIFY(SignalServer(SIGCONT));
    QTest::qWait(1000);
    QCOMPARE(int(Jobs(queue).size()), jobs);
    const int completed = CompletedJobs();
    m_messages.clear();
    Ui(form).menuPrint->trigger();
    QVERIFY(!WaitForJob(queue, completed, jobs).isEmpty());
    QCOMPARE(m_messages, QStringList());
}

void TstPrintCups::aServerThatDiesWhilePrintingIsTold()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    WorkTwoRows(sheet);
    const SheetSnapshot before = Snapshot(form);

    QVERIFY(SignalServer(SIGSTOP));
    Ui(form).menuPrint->trigger();
    QTest::qWait(500);
    QVERIFY(SignalServer(SIGKILL));
    QTRY_VERIFY_WITH_TIMEOUT(!m_messages.isEmpty(), 10000);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QLatin1String("print system")), qPrintable(m_messages[0]));
    QVERIFY2(!m_messages[0].contains(QLatin1String("no printer")), qPrintable(m_messages[0]));
    QCOMPARE(Snapshot(form), before);
    QFile::remove(ServerDir() + QStringLiteral("/cupsd.pid"));
}

void TstPrintCups::aRefusedJobIsToldWithTheServersReason()
{
    // A print quota of one kilobyte a day: the first page uses it up, the server refuses the
    // next when it is sent.
    const QString queue = QStringLiteral("quota");
    QVERIFY(AddQueue(queue));
    QCOMPARE(
        Cups(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-o"),
                                         QStringLiteral("job-quota-period=86400"),
                                         QStringLiteral("-o"), QStringLiteral("job-k-limit=1")}),
        0);
    QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}), 0);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    WorkTwoRows(sheet);
    const SheetSnapshot before = Snapshot(form);

    Ui(form).menuPrint->trigger();
    QVERIFY(!WaitForJob(queue, CompletedJobs(), 0).isEmpty());
    QVERIFY(Settled(sheet.printJob));
    QCOMPARE(m_messages, QStringList());

    Ui(form).menuPrint->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!m_messages.isEmpty(), 10000);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QLatin1String("not printed")), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].contains(QLatin1String("Quota limit reached")),
             qPrintable(m_messages[0]));
    QCOMPARE(Snapshot(form), before);
    QTest::qWait(500);
    QCOMPARE(Jobs(queue).size(), 1);
}

void TstPrintCups::changesBetweenLookUpAndSending_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("queued");
    QTest::newRow("queue stopped")
        << "cupsdisable -h %1 pickwell-test"
        << "waits in the queue of the printer \"pickwell-test\", which is stopped" << true;
    QTest::newRow("queue made to reject") << "cupsreject -h %1 pickwell-test"
                                          << "not accepting jobs" << false;
    QTest::newRow("queue deleted") << "lpadmin -h %1 -x pickwell-test"
                                   << "does not exist" << false;
}

void TstPrintCups::changesBetweenLookUpAndSending()
{
    QFETCH(QString, command);
    QFETCH(QString, says);
    QFETCH(bool, queued);
    int status = -1;
    CupsPrintJob::Hooks hooks;
    hooks.beforeSending = [&] { status = Shell(command); };
    TestSheet sheet(BuiltPrintJob(std::move(hooks)));
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    WorkTwoRows(sheet);
    const SheetSnapshot before = Snapshot(form);
    const QString queue = QStringLiteral("pickwell-test");
    const int jobs = int(Jobs(queue).size());

    Ui(form).menuPrint->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!m_messages.isEmpty(), 10000);
    QCOMPARE(status, 0);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(says), qPrintable(m_messages[0]));
    if (!queued)
        QVERIFY2(m_messages[0].contains(QLatin1String("not printed")), qPrintable(m_messages[0]));
    QCOMPARE(Snapshot(form), before);
    QTest::qWait(500);
    QCOMPARE(int(Jobs(queue).size()), jobs);
    QString waiting;
    Cups(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &waiting);
    QCOMPARE(waiting.contains(queue), queued);
}

void TstPrintCups::aHeldAccessKeyPrintsOnePage()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    QVERIFY(ShowActive(form));
    WorkTwoRows(sheet);
    const QString queue = QStringLiteral("pickwell-test");
    const int completed = CompletedJobs();
    const int jobs = int(Jobs(queue).size());
    QWindow *window = form.windowHandle();

    // Alt+P held for two seconds: the key repeats thirty times a second, each repeat a release
    // and a press marked as repeats, as X11 sends them.
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_P, Qt::AltModifier, QStringLiteral("p"));
    for (int i = 0; i < 60; ++i) {
        QTest::qWait(33);
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_P, Qt::AltModifier,
                          QStringLiteral("p"), true);
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_P, Qt::AltModifier, QStringLiteral("p"),
                          true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_P, Qt::AltModifier, QStringLiteral("p"));
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);

    QVERIFY(!WaitForJob(queue, completed, jobs).isEmpty());
    QTest::qWait(1500);
    QCOMPARE(int(Jobs(queue).size()), jobs + 1);
    QCOMPARE(CompletedJobs(), completed + 1);
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(Ui(form).txtName->text(), QStringLiteral("Ann"));
}

void TstPrintCups::aBrokenWorkerIsTold_data()
{
    QTest::addColumn<QByteArray>("broken");
    QTest::addColumn<QString>("says");
    const QString notRun = QStringLiteral("print helper did not run");
    QTest::newRow("output without end") << QByteArray("flood") << notRun;
    QTest::newRow("a line too long") << QByteArray("long-line") << notRun;
    QTest::newRow("ended without a word") << QByteArray("silent") << notRun;
    // The page went out whole: it may well be at the printer.
    QTest::newRow("killed after the page went")
        << QByteArray("dies-after-sent") << QStringLiteral("may have printed");
}

// A worker that is not the print worker, or one that died: told at once as what it is, the
// window's memory where it was, and never "not printed" for a page that had gone.
void TstPrintCups::aBrokenWorkerIsTold()
{
    QFETCH(QByteArray, broken);
    QFETCH(QString, says);
    qputenv("PICKWELL_BROKEN", broken);
    auto resident = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return 0LL;
    };
    TestSheet sheet(std::make_unique<CupsPrintJob>(
        CupsPrintJob::Hooks{}, TestPrintDeadline,
        QStringLiteral(PICKWELL_SOURCE_DIR "/tests/cups/brokenWorker.sh")));
    WorkTwoRows(sheet);
    const qint64 before = resident();
    QElapsedTimer waited;
    waited.start();
    Ui(*sheet.form).menuPrint->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(sheet.notices->messages.size(), 1, 5000);
    qunsetenv("PICKWELL_BROKEN");
    QVERIFY2(waited.elapsed() < TestPrintDeadline.count(),
             qPrintable(QString::number(waited.elapsed())));
    const QString &told = sheet.notices->messages[0];
    QVERIFY2(told.contains(says), qPrintable(told));
    QVERIFY2(!told.contains(QLatin1String("CUPS")) && !told.contains(QLatin1String("server")),
             qPrintable(told));
    QVERIFY2(resident() - before < 16 * 1024,
             qPrintable(QStringLiteral("%1 kB more").arg(resident() - before)));
}

void TstPrintCups::aMissingWorkerCostsNothing_data()
{
    QTest::addColumn<QString>("worker");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/pickwell-print");
    QTest::newRow("not executable")
        << QStringLiteral(PICKWELL_SOURCE_DIR "/tests/cups/cupsFixture.sh.not");
}

// Twenty presses with no worker to run: each told, and not one descriptor more.
void TstPrintCups::aMissingWorkerCostsNothing()
{
    QFETCH(QString, worker);
    QString program = worker;
    if (worker.endsWith(QLatin1String(".not"))) {
        program = ServerDir() + QStringLiteral("/not-executable");
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    TestSheet sheet(
        std::make_unique<CupsPrintJob>(CupsPrintJob::Hooks{}, TestPrintDeadline, program));
    WorkTwoRows(sheet);
    auto descriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd"))
            .entryList(QDir::NoDotAndDotDot | QDir::System)
            .size();
    };
    // One press first: what Qt sets up once for any process is not the press's.
    Ui(*sheet.form).menuPrint->trigger();
    QTRY_COMPARE(sheet.notices->messages.size(), 1);
    const qsizetype open = descriptors();
    for (int press = 2; press <= 20; ++press) {
        Ui(*sheet.form).menuPrint->trigger();
        QTRY_COMPARE(sheet.notices->messages.size(), press);
    }
    QCOMPARE(descriptors(), open);
    for (const QString &told : sheet.notices->messages)
        QVERIFY2(told.contains(QLatin1String("print helper did not run")), qPrintable(told));
}

int main(int argc, char *argv[])
{
    return RunWithServer<TstPrintCups>("pickwell-cups", argc, argv);
}

#include "tst_printCups.moc"
