// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing to printers as a school has them: driverless (IPP Everywhere) printers, made here
// with ippeveprinter and reached through a private cupsd's queues, that run out of paper, hang,
// are switched off, die in the middle of a job or print slowly; queues and saved instances that
// keep the school's settings; and the set-up mistakes a teacher makes. ippeveprinter wants a
// DNS-SD service to start: it gets a message bus of the test's own, where none answers, and
// advertises nothing.

#include "tests/support/pdfPage.h"
#include "tests/support/privateCups.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/print/cupsPrintJob.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

using namespace privateCups;

// Long enough for a printer's fault to be seen to stay, short enough for the rows.
constexpr std::chrono::milliseconds Deadline{4000};
const QString Printer = QStringLiteral("Class4");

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

// An attribute of a job at the private server, as the server answers for it.
QString JobAttribute(int job, const QString &attribute)
{
    // ipptool reaches the server on its loopback port.
    QProcess ipptool;
    ipptool.setProcessChannelMode(QProcess::MergedChannels);
    const QString test = ServerDir() + QStringLiteral("/job.test");
    QFile file(test);
    if (file.open(QIODevice::WriteOnly))
        file.write("{\nOPERATION Get-Job-Attributes\nGROUP operation-attributes-tag\n"
                   "ATTR charset attributes-charset utf-8\n"
                   "ATTR naturalLanguage attributes-natural-language en\n"
                   "ATTR uri job-uri $uri\n}\n");
    file.close();
    ipptool.start(QStringLiteral("ipptool"), {QStringLiteral("-tv"),
                                              QStringLiteral("ipp://localhost:%1/jobs/%2")
                                                  .arg(qEnvironmentVariable("PICKWELL_CUPS_PORT"))
                                                  .arg(job),
                                              test});
    ipptool.waitForFinished(10000);
    for (const QString &line : QString::fromUtf8(ipptool.readAll()).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(attribute + QLatin1Char(' ')))
            return line.section(QStringLiteral(" = "), 1).trimmed();
    return {};
}

// The jobs the server still holds for its printers.
int WaitingJobs()
{
    QString listed;
    Cups(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &listed);
    return int(listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// The newest job's number at the server.
int LastJob()
{
    QString listed;
    Cups(QStringLiteral("lpstat"),
         {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &listed);
    int last = 0;
    for (const QString &line : listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        last = std::max(last,
                        line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1).toInt());
    return last;
}

} // namespace

// A driverless printer on this machine's loopback, as ippeveprinter makes one: it takes PDF and
// runs a command of the test's for each page, which prints it into a folder, or behaves as a
// printer in trouble does.
class DriverlessPrinter
{
public:
    enum class Mode
    {
        Prints,
        OutOfPaper, // says so, as a printer's own firmware does, and holds the page
        Slow,       // takes longer than any deadline
        Fails,      // gives the page up
    };

    explicit DriverlessPrinter(const QString &dir) : m_dir(dir)
    {
        QDir(m_dir).removeRecursively();
        QDir().mkpath(m_dir + QStringLiteral("/spool"));
        QDir().mkpath(Printed());
        QFile command(m_dir + QStringLiteral("/command.sh"));
        command.open(QIODevice::WriteOnly);
        command.write(QStringLiteral("#!/bin/sh\n"
                                     "echo $$ >%1/command.pid\n"
                                     "case $(cat %1/mode) in\n"
                                     "1) echo 'STATE: +media-empty-error' >&2; exec sleep 30 ;;\n"
                                     "2) exec sleep 30 ;;\n"
                                     "3) exit 1 ;;\n"
                                     "esac\n"
                                     "page=%1/printed/$(date +%s%N)\n"
                                     "env | grep '^IPP_' >$page.job\n"
                                     "cp \"$1\" $page.pdf\n")
                          .arg(m_dir)
                          .toUtf8());
        command.close();
        command.setPermissions(QFileDevice::Permissions(0x7755));
        SetMode(Mode::Prints);
        m_port = FreePort();
    }
    ~DriverlessPrinter()
    {
        Resume();
        Stop();
    }

    bool Start()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("/usr/sbin/ippeveprinter"),
                        {QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-p"),
                         QString::number(m_port), QStringLiteral("-n"), QStringLiteral("localhost"),
                         QStringLiteral("-s"), QStringLiteral("10,10"), QStringLiteral("-f"),
                         QStringLiteral("application/pdf"), QStringLiteral("-c"),
                         m_dir + QStringLiteral("/command.sh"), QStringLiteral("-d"),
                         m_dir + QStringLiteral("/spool"), Printer});
        if (!m_process.waitForStarted())
            return false;
        // Up once it answers.
        for (int i = 0; i < 100; ++i) {
            QProcess ask;
            ask.start(QStringLiteral("ipptool"),
                      {QStringLiteral("-q"), Uri(), QStringLiteral("get-printer-attributes.test")});
            if (ask.waitForFinished(5000) && ask.exitCode() == 0)
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    void Stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        QFile pid(m_dir + QStringLiteral("/command.pid"));
        if (pid.open(QIODevice::ReadOnly))
            ::kill(pid_t(pid.readAll().trimmed().toInt()), SIGKILL);
        QFile::remove(pid.fileName());
    }
    void Pause() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void Resume()
    {
        if (m_process.state() != QProcess::NotRunning)
            ::kill(pid_t(m_process.processId()), SIGCONT);
    }
    void SetMode(Mode mode)
    {
        QFile file(m_dir + QStringLiteral("/mode"));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::number(int(mode)));
    }
    QString Uri() const { return QStringLiteral("ipp://localhost:%1/ipp/print").arg(m_port); }
    int Port() const { return m_port; }
    QString Printed() const { return m_dir + QStringLiteral("/printed"); }
    QStringList Pages() const
    {
        return QDir(Printed()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    // What the printer was asked for with the last page it printed, as its job's attributes
    // (IPP_PRINT_COLOR_MODE=monochrome, say).
    QString LastJobSettings() const
    {
        const QStringList jobs =
            QDir(Printed()).entryList({QStringLiteral("*.job")}, QDir::Files, QDir::Name);
        QFile file(Printed() + QLatin1Char('/') + jobs.value(jobs.size() - 1));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString m_dir;
    int m_port = 0;
    QProcess m_process;
};

class TstPrintPrinters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void aPageThatPrintsSaysNothing();
    void aPrinterInTroubleIsTold_data();
    void aPrinterInTroubleIsTold();
    void aPageNotYetOutIsNotSentTwice_data();
    void aPageNotYetOutIsNotSentTwice();
    void aPageGivenUpAtThePrinterIsTold();
    void aPaperTooSmallGivesWayToA4();
    void theSchoolsSettingsAreKept_data();
    void theSchoolsSettingsAreKept();
    void setUpMistakesAreToldAsTheyAre_data();
    void setUpMistakesAreToldAsTheyAre();

private:
    // Presses Print and waits until the page has gone its way; what the teacher was told.
    QStringList PrintOnce(TestSheet &sheet);

    QProcess m_bus;
    std::unique_ptr<DriverlessPrinter> m_printer;
    int m_cupsPort = 0;
};

void TstPrintPrinters::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral("/usr/sbin/ippeveprinter")),
             "ippeveprinter is missing: install cups-ipp-utils (./test does)");
    // The message bus that ippeveprinter's DNS-SD client looks for; nothing on it answers.
    const QString bus = ServerDir() + QStringLiteral("/bus");
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--address=unix:path=") + bus});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY(QFile::exists(bus));
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + bus.toUtf8());
    // ipptool reaches the server on TCP, at loopback, which cupsd asks nothing of.
    m_cupsPort = FreePort();
    qputenv("PICKWELL_CUPS_PORT", QByteArray::number(m_cupsPort));
    QVERIFY(FixtureDoes({QStringLiteral("start"), ServerDir(), QStringLiteral("--listen"),
                         QStringLiteral("127.0.0.1:%1").arg(m_cupsPort)}));
}

void TstPrintPrinters::init()
{
    m_printer = std::make_unique<DriverlessPrinter>(ServerDir() + QStringLiteral("/printer"));
    QVERIFY(m_printer->Start());
    Cups(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    QCOMPARE(Cups(QStringLiteral("lpadmin"),
                  {QStringLiteral("-p"), Printer, QStringLiteral("-E"), QStringLiteral("-v"),
                   m_printer->Uri(), QStringLiteral("-m"), QStringLiteral("everywhere")}),
             0);
    QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), Printer}), 0);
    QDir(ServerDir() + QStringLiteral("/.cups")).removeRecursively();
    qputenv("CUPS_SERVER", Socket().toUtf8());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

void TstPrintPrinters::cleanup()
{
    m_printer.reset();
    Cups(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    Cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Printer});
}

void TstPrintPrinters::cleanupTestCase()
{
    QVERIFY(FixtureDoes({QStringLiteral("stop"), ServerDir()}));
    m_bus.kill();
    m_bus.waitForFinished();
}

QStringList TstPrintPrinters::PrintOnce(TestSheet &sheet)
{
    sheet.notices->messages.clear();
    Ui(*sheet.form).menuPrint->trigger();
    [&] { QVERIFY(Settled(sheet.printJob, int(Deadline.count()) + 2000)); }();
    QTest::qWait(50);
    return sheet.notices->messages;
}

// A printer that prints: the page comes out, and nothing is said.
void TstPrintPrinters::aPageThatPrintsSaysNothing()
{
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    QCOMPARE(PrintOnce(sheet), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(m_printer->Pages().size(), 1, 10000);
    const QStringList lines =
        LineTexts(PdfLines(m_printer->Printed() + QLatin1Char('/') + m_printer->Pages()[0]));
    QVERIFY2(lines.contains(QStringLiteral("cube red big")), qPrintable(lines.join('|')));
    QCOMPARE(WaitingJobs(), 0);
}

void TstPrintPrinters::aPrinterInTroubleIsTold_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("says");
    QTest::newRow("out of paper") << "out of paper"
                                  << "it is out of paper";
    QTest::newRow("switched off") << "off"
                                  << "the printer does not answer";
    QTest::newRow("hung") << "hung"
                          << "the printer does not answer";
    QTest::newRow("its queue stopped") << "stopped"
                                       << "which is stopped";
}

// The page reached the server, and the printer reports why it does not come out: told, naming
// the printer, in words a teacher can act on; Print again while it waits says it still does,
// and sends no second page.
void TstPrintPrinters::aPrinterInTroubleIsTold()
{
    QFETCH(QString, trouble);
    QFETCH(QString, says);
    if (trouble == QLatin1String("out of paper"))
        m_printer->SetMode(DriverlessPrinter::Mode::OutOfPaper);
    else if (trouble == QLatin1String("off"))
        m_printer->Stop();
    else if (trouble == QLatin1String("hung"))
        m_printer->Pause();
    CupsPrintJob::Hooks hooks;
    if (trouble == QLatin1String("stopped"))
        hooks.beforeSending = [] { Cups(QStringLiteral("cupsdisable"), {Printer}); };
    TestSheet sheet(BuiltPrintJob(std::move(hooks), Deadline));
    WorkTwoRows(sheet);
    const SheetSnapshot before = Snapshot(*sheet.form);

    const QStringList told = PrintOnce(sheet);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(says) && told[0].contains(QLatin1String("\"Class4\"")),
             qPrintable(told[0]));
    QVERIFY2(!told[0].contains(QLatin1String("not printed")), qPrintable(told[0]));
    QCOMPARE(Snapshot(*sheet.form), before);
    const int job = LastJob();
    QCOMPARE(WaitingJobs(), 1);

    const QStringList again = PrintOnce(sheet);
    QCOMPARE(again.size(), 1);
    QVERIFY2(again[0].contains(says), qPrintable(again[0]));
    QCOMPARE(LastJob(), job);
    QCOMPARE(m_printer->Pages().size(), 0);
}

void TstPrintPrinters::aPageNotYetOutIsNotSentTwice_data()
{
    QTest::addColumn<bool>("dies");
    QTest::newRow("a slow printer") << false;
    QTest::newRow("a printer that dies in the middle of the job") << true;
}

// A printer that takes the page and is still at it when the time is up, or dies meanwhile: the
// server reports it printing, and no one can tell more, so nothing is said; but Print again
// before it is out tells that it is not out yet, and sends no second page.
void TstPrintPrinters::aPageNotYetOutIsNotSentTwice()
{
    QFETCH(bool, dies);
    m_printer->SetMode(DriverlessPrinter::Mode::Slow);
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    QCOMPARE(PrintOnce(sheet), QStringList());
    const int job = LastJob();
    if (dies)
        m_printer->Stop();
    for (int press = 0; press < 3; ++press) {
        const QStringList told = PrintOnce(sheet);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QLatin1String("has not come out of the printer \"Class4\"")),
                 qPrintable(told[0]));
    }
    QCOMPARE(LastJob(), job);
    QCOMPARE(WaitingJobs(), 1);
}

// The printer gives the page up: not printed, and said so.
void TstPrintPrinters::aPageGivenUpAtThePrinterIsTold()
{
    m_printer->SetMode(DriverlessPrinter::Mode::Fails);
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    const QStringList told = PrintOnce(sheet);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QLatin1String("not printed")) &&
                 told[0].contains(QLatin1String("\"Class4\" cancelled it")),
             qPrintable(told[0]));
    // And the next goes as any other.
    m_printer->SetMode(DriverlessPrinter::Mode::Prints);
    QCOMPARE(PrintOnce(sheet), QStringList());
}

// A printer whose default paper is a DL envelope, narrower than the sheet: the page goes on A4,
// which it also takes, whole.
void TstPrintPrinters::aPaperTooSmallGivesWayToA4()
{
    QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Printer, QStringLiteral("-o"),
                                              QStringLiteral("PageSize=EnvDL")}),
             0);
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    QCOMPARE(PrintOnce(sheet), QStringList());
    QCOMPARE(JobAttribute(LastJob(), QStringLiteral("media")), QStringLiteral("iso_a4_210x297mm"));
    QTRY_COMPARE_WITH_TIMEOUT(m_printer->Pages().size(), 1, 10000);
    const QString page = m_printer->Printed() + QLatin1Char('/') + m_printer->Pages()[0];
    const QStringList lines = LineTexts(PdfLines(page));
    QVERIFY2(lines.contains(QStringLiteral("Shape Colour Size")) &&
                 lines.contains(QStringLiteral("cube red big")),
             qPrintable(lines.join('|')));
    const QByteArray info = Run(QStringLiteral("pdfinfo"), {page});
    QVERIFY2(info.contains("(A4)"), info.constData());
    QVERIFY2(m_printer->LastJobSettings().contains(QLatin1String("x-dimension=21000")),
             qPrintable(m_printer->LastJobSettings()));
}

void TstPrintPrinters::theSchoolsSettingsAreKept_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("media");
    QTest::newRow("the queue's own colour") << "queue"
                                            << "color"
                                            << "";
    QTest::newRow("a queue that prints grey") << "grey queue"
                                              << "monochrome"
                                              << "";
    QTest::newRow("an instance's options") << "instance"
                                           << "monochrome"
                                           << "x-dimension=21590";
}

// What the school set for the queue, or saved for the chosen instance, goes with the job, as
// with lp: Pickwell asks for no colour of its own.
void TstPrintPrinters::theSchoolsSettingsAreKept()
{
    QFETCH(QString, setting);
    QFETCH(QString, colour);
    QFETCH(QString, media);
    if (setting == QLatin1String("grey queue"))
        QCOMPARE(Cups(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), Printer, QStringLiteral("-o"),
                       QStringLiteral("print-color-mode-default=monochrome")}),
                 0);
    if (setting == QLatin1String("instance")) {
        QDir().mkpath(ServerDir() + QStringLiteral("/.cups"));
        QFile options(ServerDir() + QStringLiteral("/.cups/lpoptions"));
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write("Dest Class4/mono print-color-mode=monochrome media=na_letter_8.5x11in\n"
                      "Default Class4/mono\n");
    }
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    QCOMPARE(PrintOnce(sheet), QStringList());
    // As the printer was asked, at the end of the way.
    QTRY_COMPARE_WITH_TIMEOUT(m_printer->Pages().size(), 1, 10000);
    const QString asked = m_printer->LastJobSettings();
    QVERIFY2(asked.contains(QStringLiteral("IPP_PRINT_COLOR_MODE=") + colour + QLatin1Char('\n')),
             qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("IPP_MEDIA_COL=")) || media.isEmpty(),
             qPrintable(asked));
    QVERIFY2(asked.section(QStringLiteral("IPP_MEDIA_COL="), 1).section('\n', 0, 0).contains(media),
             qPrintable(asked));
}

void TstPrintPrinters::setUpMistakesAreToldAsTheyAre_data()
{
    QTest::addColumn<QString>("mistake");
    QTest::addColumn<QString>("says");
    QTest::newRow("LPDEST names a printer that is gone")
        << "LPDEST"
        << "the default printer \"Room2\", named in LPDEST, does not exist";
    QTest::newRow("PRINTER names a printer that is gone")
        << "PRINTER"
        << "the default printer \"Room2\", named in PRINTER, does not exist";
    QTest::newRow("lpoptions names a printer that is gone")
        << "lpoptions"
        << "the default printer \"Room2/mono\", named in ";
    QTest::newRow("the server is a printer") << "printer"
                                             << "is a printer, not a print server";
    QTest::newRow("this computer's server at a wrong port")
        << "port"
        << "the print system on this computer at \"localhost:";
}

// Each set-up mistake in words that say what it is, and where to put it right.
void TstPrintPrinters::setUpMistakesAreToldAsTheyAre()
{
    QFETCH(QString, mistake);
    QFETCH(QString, says);
    if (mistake == QLatin1String("LPDEST") || mistake == QLatin1String("PRINTER")) {
        qputenv(mistake.toLatin1().constData(), "Room2");
    } else if (mistake == QLatin1String("lpoptions")) {
        QDir().mkpath(ServerDir() + QStringLiteral("/.cups"));
        QFile options(ServerDir() + QStringLiteral("/.cups/lpoptions"));
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write("Default Room2/mono\n");
    } else if (mistake == QLatin1String("printer")) {
        qputenv("CUPS_SERVER", "localhost:" + QByteArray::number(m_printer->Port()));
    } else {
        qputenv("CUPS_SERVER", "localhost:" + QByteArray::number(FreePort()));
    }
    TestSheet sheet(BuiltPrintJob({}, Deadline));
    WorkTwoRows(sheet);
    const QStringList told = PrintOnce(sheet);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(says), qPrintable(told[0]));
    if (mistake == QLatin1String("lpoptions"))
        QVERIFY2(told[0].contains(ServerDir() + QStringLiteral("/.cups/lpoptions")),
                 qPrintable(told[0]));
    QCOMPARE(m_printer->Pages().size(), 0);
}

int main(int argc, char *argv[])
{
    return RunWithServer<TstPrintPrinters>("pickwell-printers", argc, argv);
}

#include "tst_printPrinters.moc"
