// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing to a print server over the network, as a classroom shares one: a private cupsd on
// TCP, reached straight or through a proxy that breaks the connection at chosen points, one that
// restarts in the middle of a burst of pages, and one that asks for encryption.

#include "tests/support/faultyProxy.h"
#include "tests/support/pdfPage.h"
#include "tests/support/privateCups.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/print/cupsPrintJob.h"
#include "window/print/pageScript.h"
#include "window/print/printSheet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <valgrind/valgrind.h>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(FaultyProxy::When)
Q_DECLARE_METATYPE(FaultyProxy::Fault)
Q_DECLARE_METATYPE(PrintOutcome::Kind)

namespace {

using namespace privateCups;

// The print job's deadline here, short so that the faults' rows take little time; and from
// Print to the message, whatever the server does.
constexpr std::chrono::milliseconds Deadline = TestPrintDeadline;
constexpr int Bound = int(Deadline.count()) + 1000;
const QString Queue = QStringLiteral("classroom");

// A port no one listens on, for the server's TCP side.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// An IPv4 address of this machine that is not a loopback one: cupsd asks clients from there for
// encryption, as it would ask another machine's. Empty where the machine has none.
QByteArray OwnAddress()
{
    ifaddrs *all = nullptr;
    if (::getifaddrs(&all) != 0)
        return {};
    QByteArray found;
    for (const ifaddrs *each = all; each && found.isEmpty(); each = each->ifa_next) {
        if (!each->ifa_addr || each->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN];
        const auto *address = reinterpret_cast<const sockaddr_in *>(each->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) &&
            !QByteArray(text).startsWith("127."))
            found = text;
    }
    ::freeifaddrs(all);
    return found;
}

// The IPv4 address a host name resolves to here, as the print worker will find it.
QByteArray Ipv4Of(const QByteArray &name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    if (name.isEmpty() || ::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr, text,
              sizeof text);
    ::freeaddrinfo(found);
    return text;
}

// This program's child processes, ended ones that no one has waited for included: the print
// workers.
int Workers()
{
    int children = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (file.open(QIODevice::ReadOnly))
            children += int(QString::fromLatin1(file.readAll())
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                .size());
    }
    return children;
}

// The folders this program's child processes run in.
QStringList WorkerFolders()
{
    QStringList folders;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (file.open(QIODevice::ReadOnly))
            for (const QString &child :
                 QString::fromLatin1(file.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                folders << QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(child));
    }
    return folders;
}

// The names on the pages the queue printed, each as often as it came.
std::map<QString, int> PrintedNames()
{
    std::map<QString, int> names;
    for (const QString &job : Jobs(Queue))
        for (const QString &line : LineTexts(PdfLines(OutFolder(Queue) + QLatin1Char('/') + job)))
            if (line.startsWith(QLatin1String("Name:")))
                ++names[line.mid(5).trimmed()];
    return names;
}

// The jobs the server still holds, with their sizes in bytes.
std::vector<std::pair<QString, qint64>> Waiting()
{
    QString listed;
    Cups(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &listed);
    std::vector<std::pair<QString, qint64>> waiting;
    for (const QString &line : listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() >= 3)
            waiting.emplace_back(fields[0], fields[2].toLongLong());
    }
    return waiting;
}

// Waits until the server holds no job that is still to print. With leftEmpty, a job with no page
// may stay: one whose making the server did not answer, which the program cannot name to take
// it away again, and which prints nothing.
bool QueueDrained(int waitMs, bool leftEmpty = false)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
        const auto waiting = Waiting();
        if (std::all_of(waiting.begin(), waiting.end(),
                        [leftEmpty](const auto &job) { return leftEmpty && job.second == 0; }))
            return true;
        QTest::qWait(100);
    }
    return false;
}

// Where the next Print goes: each print worker's client library reads it afresh.
void PrintTo(const QByteArray &server, bool encrypt = false)
{
    qputenv("CUPS_SERVER", server);
    if (encrypt)
        qputenv("CUPS_ENCRYPTION", "Required");
    else
        qunsetenv("CUPS_ENCRYPTION");
}

} // namespace

class TstPrintServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void aFaultOnTheWayIsTold_data();
    void aFaultOnTheWayIsTold();
    void aStalledHandshakeIsTold_data();
    void aStalledHandshakeIsTold();
    void aSharedServerIsNamed();
    void aBurst_data();
    void aBurst();
    void aClassThroughASlowLink_data();
    void aClassThroughASlowLink();
    void aFarServerIsToldNothing_data();
    void aFarServerIsToldNothing();
    void theWindowGoesWhileTheServerHangs();
    void oneBoxAtATime();
    void endWithABoxOpen_data();
    void endWithABoxOpen();
    void aServerAskingForAPasswordIsTold();
    void aServerThatCannotEncrypt_data();
    void aServerThatCannotEncrypt();
    void aNameThatNeverResolves();

private:
    bool StartServer();
    // Presses Print on a worked sheet and waits until the page has gone its way (said or not);
    // its time from the press.
    qint64 PrintAndWait(TestSheet &sheet, int waitMs = 15000);
    // Print works: no message, and the page reaches the queue.
    void PrintsAgain(TestSheet &sheet);

    int m_port = 0;
    QByteArray m_ownAddress;
    // More servers of the same kind: one that asks for a password, on loopback; on the machine's
    // own address, one without a certificate, and one that encrypts where a client asks, as a
    // school's shared one.
    int m_passwordPort = 0;
    int m_noCertificatePort = 0;
    int m_sharedPort = 0;
    QStringList m_messages;
};

// Another private server in a folder of the main one's, with the same queue, which is its
// default printer.
bool StartAnother(const QString &name, const QString &listen, const QString &option = {})
{
    const QString dir = ServerDir() + QLatin1Char('/') + name;
    QStringList start{QStringLiteral("start"), dir, QStringLiteral("--listen"), listen};
    if (!option.isEmpty())
        start << option;
    if (!FixtureDoes(start) ||
        !FixtureDoes({QStringLiteral("queue"), dir, Queue, OutFolder(Queue)}))
        return false;
    QProcess lpadmin;
    lpadmin.start(
        QStringLiteral("/usr/sbin/lpadmin"),
        {QStringLiteral("-h"), dir + QStringLiteral("/cups.sock"), QStringLiteral("-d"), Queue});
    return lpadmin.waitForFinished(30000) && lpadmin.exitCode() == 0;
}

bool TstPrintServer::StartServer()
{
    QStringList start{QStringLiteral("start"), ServerDir(), QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:%1").arg(m_port)};
    if (!m_ownAddress.isEmpty())
        start << QStringLiteral("--listen")
              << QStringLiteral("%1:%2").arg(QString::fromLatin1(m_ownAddress)).arg(m_port)
              << QStringLiteral("--encrypt");
    return FixtureDoes(start);
}

void TstPrintServer::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral("/usr/sbin/cupsd")),
             "cupsd is missing: install cups-daemon and cups-client (./test does)");
    m_port = FreePort();
    m_ownAddress = OwnAddress();
    QVERIFY(StartServer());
    QVERIFY(AddQueue(Queue));
    QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), Queue}), 0);
    m_passwordPort = FreePort();
    QVERIFY(StartAnother(QStringLiteral("password"),
                         QStringLiteral("127.0.0.1:%1").arg(m_passwordPort),
                         QStringLiteral("--password")));
    if (!m_ownAddress.isEmpty()) {
        m_noCertificatePort = FreePort();
        QVERIFY(StartAnother(
            QStringLiteral("noCertificate"),
            QStringLiteral("%1:%2").arg(QString::fromLatin1(m_ownAddress)).arg(m_noCertificatePort),
            QStringLiteral("--no-certificate")));
        m_sharedPort = FreePort();
        QVERIFY(StartAnother(
            QStringLiteral("shared"),
            QStringLiteral("%1:%2").arg(QString::fromLatin1(m_ownAddress)).arg(m_sharedPort)));
    }
}

void TstPrintServer::init()
{
    QVERIFY(StartServer());
    Cups(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    for (const QString &job : Jobs(Queue))
        QFile::remove(OutFolder(Queue) + QLatin1Char('/') + job);
    PrintTo(QByteArrayLiteral("127.0.0.1:") + QByteArray::number(m_port));
    m_messages.clear();
}

void TstPrintServer::cleanupTestCase()
{
    // The other two stop beside the main one: each takes a second or two to go.
    std::vector<std::unique_ptr<QProcess>> stopping;
    for (const char *other : {"password", "noCertificate", "shared"}) {
        stopping.push_back(std::make_unique<QProcess>());
        stopping.back()->start(Fixture(), {QStringLiteral("stop"),
                                           ServerDir() + QLatin1Char('/') + QLatin1String(other)});
    }
    QVERIFY(FixtureDoes({QStringLiteral("stop"), ServerDir()}));
    for (const auto &process : stopping)
        QVERIFY(process->waitForFinished(30000) && process->exitCode() == 0);
}

qint64 TstPrintServer::PrintAndWait(TestSheet &sheet, int waitMs)
{
    sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
    const auto *job = static_cast<const CupsPrintJob *>(sheet.printJob);
    QElapsedTimer waited;
    waited.start();
    Ui(*sheet.form).menuPrint->trigger();
    while (job->Busy() && waited.elapsed() < waitMs)
        QTest::qWait(5);
    const qint64 settled = waited.elapsed();
    QTest::qWait(50);
    return settled;
}

void TstPrintServer::PrintsAgain(TestSheet &sheet)
{
    m_messages.clear();
    const int completed = CompletedJobs();
    const int jobs = int(Jobs(Queue).size());
    Ui(*sheet.form).menuPrint->trigger();
    QVERIFY2(!WaitForJob(Queue, completed, jobs).isEmpty(), "the next page did not arrive");
    QVERIFY(Settled(sheet.printJob));
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
}

void TstPrintServer::aFaultOnTheWayIsTold_data()
{
    QTest::addColumn<FaultyProxy::When>("when");
    QTest::addColumn<FaultyProxy::Fault>("fault");
    QTest::addColumn<bool>("serverHangsToo");
    QTest::addColumn<QString>("says");
    QTest::addColumn<int>("pages");

    using When = FaultyProxy::When;
    using Fault = FaultyProxy::Fault;
    const QString notPrinted = QStringLiteral("was not printed");
    // The page went whole; the server, asked again on a connection of its own, says it has it.
    const QString nothing;
    QTest::newRow("cut as the page starts")
        << When::PageStarts << Fault::Cut << false << notPrinted << 0;
    QTest::newRow("stalled as the page starts")
        << When::PageStarts << Fault::Stall << false << notPrinted << 0;
    QTest::newRow("frozen as the page starts")
        << When::PageStarts << Fault::Freeze << false << notPrinted << 0;
    QTest::newRow("cut after the page") << When::PageSent << Fault::Cut << false << nothing << 1;
    QTest::newRow("stalled after the page")
        << When::PageSent << Fault::Stall << false << nothing << 1;
    QTest::newRow("frozen after the page")
        << When::PageSent << Fault::Freeze << false << nothing << 1;
    // No one can say then whether the page arrived; it prints once or not at all.
    QTest::newRow("frozen after the page, the server hanging too")
        << When::PageSent << Fault::Freeze << true << QStringLiteral("may not have printed") << -1;
}

// Every press ends within the bound in the page or in a message that says what became of it;
// the print worker is gone then, nothing is left waiting in the queue, and the next Print prints.
void TstPrintServer::aFaultOnTheWayIsTold()
{
    QFETCH(FaultyProxy::When, when);
    QFETCH(FaultyProxy::Fault, fault);
    QFETCH(bool, serverHangsToo);
    QFETCH(QString, says);
    QFETCH(int, pages);
    FaultyProxy proxy("127.0.0.1", "127.0.0.1", m_port);
    QVERIFY(proxy.Listening());
    PrintTo(proxy.Address());
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    const SheetSnapshot before = Snapshot(*sheet.form);
    const int workers = Workers();
    proxy.Arm(when, fault);
    if (serverHangsToo)
        QTimer::singleShot(0, [&proxy] {
            QTRY_VERIFY_WITH_TIMEOUT(proxy.Struck(), 5000);
            SignalServer(SIGSTOP);
        });

    const qint64 elapsed = PrintAndWait(sheet);
    qInfo("settled after %lld ms: %s", elapsed,
          qPrintable(m_messages.isEmpty() ? QStringLiteral("the page printed") : m_messages[0]));
    QVERIFY(SignalServer(SIGCONT));
    QVERIFY(proxy.Struck());
    QVERIFY2(elapsed <= Bound, qPrintable(QString::number(elapsed)));
    if (says.isEmpty()) {
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(says), qPrintable(m_messages[0]));
    }
    QCOMPARE(Snapshot(*sheet.form), before);
    QCOMPARE(Workers(), workers);
    QVERIFY(QueueDrained(10000));
    QTest::qWait(300);
    if (pages >= 0)
        QCOMPARE(int(Jobs(Queue).size()), pages);
    else
        QVERIFY(Jobs(Queue).size() <= 1);

    proxy.Heal();
    PrintsAgain(sheet);
}

void TstPrintServer::aStalledHandshakeIsTold_data()
{
    QTest::addColumn<bool>("clientAsks");
    QTest::newRow("the server asks for encryption") << false;
    QTest::newRow("the client asks for encryption") << true;
}

// The encryption's handshake stalls: as the connection is made (the client's own setting) or in
// the middle of a request (the server asking for it). The bound holds all the same.
void TstPrintServer::aStalledHandshakeIsTold()
{
    QFETCH(bool, clientAsks);
    if (m_ownAddress.isEmpty())
        QSKIP("this machine has no address but loopback ones, and cupsd asks no loopback client "
              "for encryption");
    // Another machine's server, as far as either side can tell.
    FaultyProxy proxy(m_ownAddress, m_ownAddress, m_port);
    QVERIFY(proxy.Listening());
    PrintTo(proxy.Address(), clientAsks);
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);

    // First through, encrypted: the server's certificate is trusted from then on.
    PrintsAgain(sheet);
    const int workers = Workers();
    QVERIFY(QueueDrained(10000));
    proxy.Arm(FaultyProxy::When::TlsHandshake, FaultyProxy::Fault::Stall);
    m_messages.clear();
    const qint64 elapsed = PrintAndWait(sheet);
    qInfo("settled after %lld ms", elapsed);
    QVERIFY2(proxy.Struck(), "no handshake went through the proxy");
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(elapsed <= Bound, qPrintable(QString::number(elapsed)));
    QVERIFY2(m_messages[0].contains(QLatin1String("not printed")), qPrintable(m_messages[0]));
    QCOMPARE(Workers(), workers);

    proxy.Heal();
    PrintsAgain(sheet);
}

// A server that is not this computer is named in the message, and the teacher is not sent to
// this computer's print system; no stale reason comes with it.
void TstPrintServer::aSharedServerIsNamed()
{
    if (m_ownAddress.isEmpty())
        QSKIP("this machine has no address but loopback ones to stand for another machine");
    FaultyProxy proxy(m_ownAddress, m_ownAddress, m_sharedPort);
    QVERIFY(proxy.Listening());
    PrintTo(proxy.Address());
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    proxy.Arm(FaultyProxy::When::PageStarts, FaultyProxy::Fault::Cut);

    PrintAndWait(sheet);
    QCOMPARE(m_messages.size(), 1);
    const QString &message = m_messages[0];
    QVERIFY2(message.contains(QString::fromLatin1("\"" + proxy.Address() + "\"")),
             qPrintable(message));
    for (const char *wrong :
         {"this computer", "(CUPS)", "Success", "successful-ok", "No such file"})
        QVERIFY2(!message.contains(QLatin1String(wrong)), qPrintable(message));

    // And a server that does not listen at all.
    proxy.Heal();
    m_messages.clear();
    PrintTo(m_ownAddress + ':' + QByteArray::number(FreePort()));
    const qint64 elapsed = PrintAndWait(sheet);
    QVERIFY2(elapsed <= Bound, qPrintable(QString::number(elapsed)));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QLatin1String("cannot reach the print server")),
             qPrintable(m_messages[0]));
    QVERIFY2(!m_messages[0].contains(QLatin1String("this computer")), qPrintable(m_messages[0]));
}

void TstPrintServer::aBurst_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("restart");
    QTest::newRow("a class printing at once") << 30 << false;
    QTest::newRow("while the server restarts") << 12 << true;
}

// Pages sent together, as a class does: each ends in its page or in a message, never in both,
// never in neither, even while the server restarts; a page that may have gone is told as such,
// and prints once at most. Under a normal load every page prints, each name once.
void TstPrintServer::aBurst()
{
    QFETCH(int, pages);
    QFETCH(bool, restart);
    const int Pages = pages;
    const int workers = Workers();
    TestSheet sheet;
    WorkTwoRows(sheet);
    std::vector<std::unique_ptr<CupsPrintJob>> jobs;
    std::vector<std::optional<QString>> told(Pages);
    for (int i = 0; i < Pages; ++i) {
        Ui(*sheet.form).txtName->setText(QStringLiteral("Pupil %1").arg(i));
        PageScript page;
        PrintSheet(Ui(*sheet.form), sheet.form->State(), page);
        jobs.push_back(BuiltPrintJob({}, Deadline));
        QVERIFY(jobs.back()->Start(std::move(page),
                                   [&told, i](const QString &problem) { told[i] = problem; }));
    }
    if (restart) {
        QTest::qWait(3);
        QVERIFY(FixtureDoes({QStringLiteral("stop"), ServerDir()}));
        QVERIFY(StartServer());
    }

    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(told.begin(), told.end(), [](const auto &each) { return each.has_value(); }),
        Bound + 2000);
    QVERIFY(QueueDrained(30000, true));
    QTest::qWait(500);
    const std::map<QString, int> printed = PrintedNames();
    int printedPages = 0;
    for (int i = 0; i < Pages; ++i) {
        const QString name = QStringLiteral("Pupil %1").arg(i);
        const auto found = printed.find(name);
        const int count = found == printed.end() ? 0 : found->second;
        printedPages += count;
        // Under memcheck, which runs this side some thirty times slower, a page may meet its
        // deadline first: still told, and never printed and told both.
        if (!restart && !RUNNING_ON_VALGRIND)
            QVERIFY2(told[i]->isEmpty() && count == 1,
                     qPrintable(name + QLatin1Char(' ') + *told[i]));
        const QString what = name + QStringLiteral(": told \"") + *told[i] +
                             QStringLiteral("\", printed %1 times").arg(count);
        if (told[i]->isEmpty())
            QVERIFY2(count == 1, qPrintable(what));
        else if (told[i]->contains(QLatin1String("may not have printed")))
            QVERIFY2(count <= 1, qPrintable(what));
        else
            QVERIFY2(count == 0, qPrintable(what));
    }
    qInfo("%d of %d pages printed", printedPages, Pages);
    jobs.clear();
    QCOMPARE(Workers(), workers);
}

void TstPrintServer::aClassThroughASlowLink_data()
{
    QTest::addColumn<int>("roundTrip");
    QTest::newRow("0.10 s a round trip") << 100;
    QTest::newRow("0.25 s a round trip") << 250;
}

// A whole class at once, thirty workers, through a slow link to the school's shared server,
// reached by this machine's name as a classroom names its server: with the program's own
// deadline, every pupil's page prints, once, and no one is told anything. Encryption is the
// client's to ask for, and this one's configuration does not, nor does the server.
void TstPrintServer::aClassThroughASlowLink()
{
    QFETCH(int, roundTrip);
    if (m_ownAddress.isEmpty())
        QSKIP("this machine has no address but loopback ones to stand for the school's server");
    const QByteArray name = QSysInfo::machineHostName().toLatin1();
    const QByteArray address = Ipv4Of(name);
    if (address.isEmpty())
        QSKIP("this machine's name has no IPv4 address to reach it by");
    FaultyProxy proxy(address, m_ownAddress, m_sharedPort);
    QVERIFY(proxy.Listening());
    proxy.Slow(std::chrono::milliseconds(roundTrip));
    PrintTo(name + ':' + QByteArray::number(proxy.Port()));
    constexpr int Pupils = 30;
    TestSheet sheet;
    WorkTwoRows(sheet);
    std::vector<std::unique_ptr<CupsPrintJob>> jobs;
    std::vector<std::optional<QString>> told(Pupils);
    QElapsedTimer took;
    took.start();
    for (int i = 0; i < Pupils; ++i) {
        Ui(*sheet.form).txtName->setText(QStringLiteral("Pupil %1").arg(i));
        PageScript page;
        PrintSheet(Ui(*sheet.form), sheet.form->State(), page);
        jobs.push_back(BuiltPrintJob({}, CupsPrintJob::AnswerWithin));
        QVERIFY(jobs.back()->Start(std::move(page),
                                   [&told, i](const QString &problem) { told[i] = problem; }));
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(told.begin(), told.end(), [](const auto &each) { return each.has_value(); }),
        int(CupsPrintJob::AnswerWithin.count()) + 2000);
    qInfo("all told after %lld ms", took.elapsed());
    for (int i = 0; i < Pupils; ++i)
        QVERIFY2(told[i]->isEmpty(), qPrintable(QStringLiteral("Pupil %1: ").arg(i) + *told[i]));
    QVERIFY(QueueDrained(30000));
    QTest::qWait(300);
    const std::map<QString, int> printed = PrintedNames();
    for (int i = 0; i < Pupils; ++i) {
        const auto page = printed.find(QStringLiteral("Pupil %1").arg(i));
        QVERIFY2(page != printed.end() && page->second == 1, qPrintable(QString::number(i)));
    }
}

void TstPrintServer::aFarServerIsToldNothing_data()
{
    QTest::addColumn<int>("roundTrip");
    QTest::newRow("1.0 s a round trip") << 1000;
    QTest::newRow("1.5 s a round trip") << 1500;
}

// A server far away or busy, whose every answer takes a second or more: within the program's
// own deadline the page prints, and nothing is said of it.
void TstPrintServer::aFarServerIsToldNothing()
{
    QFETCH(int, roundTrip);
    if (m_ownAddress.isEmpty())
        QSKIP("this machine has no address but loopback ones to stand for the school's server");
    FaultyProxy proxy(m_ownAddress, m_ownAddress, m_sharedPort);
    QVERIFY(proxy.Listening());
    proxy.Slow(std::chrono::milliseconds(roundTrip));
    PrintTo(proxy.Address());
    TestSheet sheet(BuiltPrintJob({}, CupsPrintJob::AnswerWithin));
    WorkTwoRows(sheet);
    const qint64 elapsed = PrintAndWait(sheet, int(CupsPrintJob::AnswerWithin.count()) + 2000);
    qInfo("settled after %lld ms", elapsed);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QVERIFY(QueueDrained(10000));
    QTRY_COMPARE_WITH_TIMEOUT(PrintedNames()[QStringLiteral("Ann")], 1, 5000);
}

// The window closed, or the program ended, with a page on its way to a server that hangs: the
// print worker is ended and gone at once.
void TstPrintServer::theWindowGoesWhileTheServerHangs()
{
    auto sheet = std::make_unique<TestSheet>(BuiltPrintJob({}, Deadline));
    WorkTwoRows(*sheet);
    QVERIFY(SignalServer(SIGSTOP));
    Ui(*sheet->form).menuPrint->trigger();
    QTest::qWait(300);
    const int workers = Workers();
    // In a folder of its own choosing, not the one the program was started from, where a
    // library of any name may lie.
    QVERIFY(QDir::currentPath() != QLatin1String("/"));
    QCOMPARE(WorkerFolders(), QStringList{QStringLiteral("/")});
    QElapsedTimer closed;
    closed.start();
    sheet.reset();
    const qint64 elapsed = closed.elapsed();
    QVERIFY(SignalServer(SIGCONT));
    QCOMPARE(workers, 1);
    QVERIFY2(elapsed <= 500, qPrintable(QString::number(elapsed)));
    QCOMPARE(Workers(), 0);
}

// The message boxes shown on the screen, by their texts.
QStringList Boxes()
{
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            shown << box->text();
    return shown;
}

// Print pressed again while the page waits for a server that hangs: the "still sending" box,
// left open, gives way to the verdict, and once that is answered no box is left. Neither box
// holds the window up: each press returns at once.
void TstPrintServer::oneBoxAtATime()
{
    FormMain form(std::make_unique<ScriptedRandom>(), BuiltPrintJob({}, Deadline), nullptr,
                  std::make_unique<SilentVoice>());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(SignalServer(SIGSTOP));
    QElapsedTimer pressed;
    pressed.start();
    Ui(form).menuPrint->trigger();
    Ui(form).menuPrint->trigger();
    QVERIFY2(pressed.elapsed() < 1000, qPrintable(QString::number(pressed.elapsed())));
    QTRY_COMPARE(Boxes().size(), 1);
    QVERIFY2(Boxes()[0].contains(QStringLiteral("still sending")), qPrintable(Boxes()[0]));
    QTRY_VERIFY_WITH_TIMEOUT(!Boxes()[0].contains(QStringLiteral("still sending")), Bound);
    QVERIFY(SignalServer(SIGCONT));
    const QStringList verdict = Boxes();
    QCOMPARE(verdict.size(), 1);
    QVERIFY2(verdict[0].contains(QStringLiteral("does not answer")), qPrintable(verdict[0]));
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            box->accept();
    QTRY_VERIFY(Boxes().isEmpty());
}

void TstPrintServer::endWithABoxOpen_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    for (const char *box : {"still sending", "does not answer"})
        for (const char *how : {"menu", "key", "close"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(box, how)))
                << QString::fromLatin1(box) << QString::fromLatin1(how);
}

// A message on the screen, whichever: End from the menu, by its key, or the window's close
// button ends the program at once, and the box goes with the window.
void TstPrintServer::endWithABoxOpen()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    auto form =
        std::make_unique<FormMain>(std::make_unique<ScriptedRandom>(), BuiltPrintJob({}, Deadline),
                                   nullptr, std::make_unique<SilentVoice>());
    QVERIFY(ShowActive(*form));
    QVERIFY(SignalServer(SIGSTOP));
    Ui(*form).menuPrint->trigger();
    Ui(*form).menuPrint->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Boxes().size() == 1 && Boxes()[0].contains(box), Bound);
    QVERIFY(SignalServer(SIGCONT));
    // The window is the teacher's again, as a click on it makes it.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTimer::singleShot(0, form.get(), [&] {
        if (how == QLatin1String("menu"))
            Ui(*form).menuEnd->trigger();
        else if (how == QLatin1String("key"))
            QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
        else
            form->windowHandle()->close();
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(3000);
    QElapsedTimer ended;
    ended.start();
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY2(ended.elapsed() < 1000, qPrintable(QString::number(ended.elapsed())));
    QVERIFY(!form->isVisible());
    form.reset();
    QVERIFY(Boxes().isEmpty());
}

// A server that wants a user name and password before it takes a job: told at once, in words
// that say so, never a prompt (also when the program was started from a terminal, which ctest's
// tst_printServer_terminal gives it), and nothing left in the queue.
void TstPrintServer::aServerAskingForAPasswordIsTold()
{
    PrintTo(QByteArrayLiteral("127.0.0.1:") + QByteArray::number(m_passwordPort));
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    const SheetSnapshot before = Snapshot(*sheet.form);
    const qint64 elapsed = PrintAndWait(sheet);
    const auto *job = static_cast<const CupsPrintJob *>(sheet.printJob);
    QCOMPARE(job->LastOutcome().kind, PrintOutcome::Kind::NeedsPassword);
    QCOMPARE(m_messages, QStringList{Message(job->LastOutcome())});
    QVERIFY2(elapsed < Deadline.count() / 2, qPrintable(QString::number(elapsed)));
    QCOMPARE(Snapshot(*sheet.form), before);
    QCOMPARE(Workers(), 0);
    QVERIFY(Jobs(Queue).isEmpty());
}

void TstPrintServer::aServerThatCannotEncrypt_data()
{
    QTest::addColumn<bool>("clientAsks");
    QTest::addColumn<PrintOutcome::Kind>("kind");
    // Encrypted where the server can, plain where it cannot: the page prints.
    QTest::newRow("encryption where the server can") << false << PrintOutcome::Kind::Printed;
    QTest::newRow("encryption required here") << true << PrintOutcome::Kind::CannotEncrypt;
}

// Another machine's server that has no certificate and makes none.
void TstPrintServer::aServerThatCannotEncrypt()
{
    QFETCH(bool, clientAsks);
    QFETCH(PrintOutcome::Kind, kind);
    if (m_ownAddress.isEmpty())
        QSKIP("this machine has no address but loopback ones to stand for another machine");
    PrintTo(m_ownAddress + ':' + QByteArray::number(m_noCertificatePort), clientAsks);
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    const qsizetype jobs = Jobs(Queue).size();
    const qint64 elapsed = PrintAndWait(sheet);
    const auto *job = static_cast<const CupsPrintJob *>(sheet.printJob);
    QCOMPARE(job->LastOutcome().kind, kind);
    QCOMPARE(job->LastOutcome().server, QString::fromLatin1(m_ownAddress) + QLatin1Char(':') +
                                            QString::number(m_noCertificatePort));
    QVERIFY(!job->LastOutcome().local);
    QVERIFY2(elapsed < Deadline.count(), qPrintable(QString::number(elapsed)));
    // The other server's queue copies into the same folder.
    if (kind == PrintOutcome::Kind::Printed)
        QTRY_VERIFY_WITH_TIMEOUT(Jobs(Queue).size() > jobs, 10000);
    else
        QCOMPARE(m_messages, QStringList{Message(job->LastOutcome())});
}

// The server named by a host name that the name server never answers for: told within the
// bound, naming the server; and the window closed while the name is being looked up goes at
// once, its worker with it.
void TstPrintServer::aNameThatNeverResolves()
{
    if (!qEnvironmentVariableIsSet("PICKWELL_DEAD_NAME_SERVER"))
        QSKIP("this row runs where the name server never answers: the test "
              "tst_printServer_deadNameServer (tests/cups/deadNameServer.sh) runs it there");
    PrintTo(QByteArrayLiteral("printserver.school.test:631"));
    {
        TestSheet sheet(BuiltPrintJob({}, Deadline));
        WorkTwoRows(sheet);
        const SheetSnapshot before = Snapshot(*sheet.form);
        const qint64 elapsed = PrintAndWait(sheet);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(
            m_messages[0].contains(QStringLiteral("\"printserver.school.test\" does not answer")),
            qPrintable(m_messages[0]));
        QVERIFY2(elapsed <= Bound, qPrintable(QString::number(elapsed)));
        QCOMPARE(Snapshot(*sheet.form), before);
        QCOMPARE(Workers(), 0);
    }
    auto sheet = std::make_unique<TestSheet>(BuiltPrintJob({}, Deadline));
    WorkTwoRows(*sheet);
    Ui(*sheet->form).menuPrint->trigger();
    QTest::qWait(300);
    QCOMPARE(Workers(), 1);
    QElapsedTimer closed;
    closed.start();
    sheet.reset();
    QVERIFY2(closed.elapsed() <= 500, qPrintable(QString::number(closed.elapsed())));
    QCOMPARE(Workers(), 0);
}

int main(int argc, char *argv[])
{
    return RunWithServer<TstPrintServer>("pickwell-server", argc, argv);
}

#include "tst_printServer.moc"
