// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Print on the window against `lp` with the same page: from the pupil's Alt+P, or from starting
// lp, to the moment the queue's backend holds the whole job and the server calls it completed.
// Both print to one raw queue of a private cupsd (tests/cups/cupsFixture.sh) whose backend copies
// each job into a folder, so that what is timed is the way to the printer, not a printer.
//
// Usage: printCupsBench <path of tests/cups/cupsFixture.sh>
#include "bench/benchSupport.h"
#include "bench/workedSheet.h"
#include "tests/support/privateCups.h"
#include "tests/support/scriptedRandom.h"
#include "tests/support/sheetProbe.h"
#include "window/activity/sheet.h"
#include "window/formMain.h"
#include "window/print/cupsPrintJob.h"
#include "window/print/printSheet.h"
#include "window/print/printer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPdfWriter>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using bench::Clock;

const QString Queue = QStringLiteral("pickwell-bench");

double Milliseconds(Clock::duration duration)
{
    return bench::Microseconds(duration) / 1000;
}

bool Runs(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(60000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!done)
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(program),
                     qPrintable(arguments.join(QLatin1Char(' '))), process.readAll().constData());
    return done;
}

// The private server, started for the run and stopped at its end.
class Server
{
public:
    Server(QString fixture, QString dir) : m_fixture(std::move(fixture)), m_dir(std::move(dir)) {}
    ~Server()
    {
        if (m_http)
            httpClose(m_http);
        Runs(m_fixture, {QStringLiteral("stop"), m_dir});
        QDir(m_dir).removeRecursively();
    }

    bool Start()
    {
        QDir().mkpath(Folder());
        QFile::setPermissions(Folder(), QFileDevice::Permissions(0x7777));
        if (!Runs(m_fixture, {QStringLiteral("start"), m_dir}) ||
            !Runs(m_fixture, {QStringLiteral("queue"), m_dir, Queue, Folder()}) ||
            !Runs(QStringLiteral("lpadmin"),
                  {QStringLiteral("-h"), Socket(), QStringLiteral("-d"), Queue}))
            return false;
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                              HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
        return m_http;
    }

    QString Socket() const { return m_dir + QStringLiteral("/cups.sock"); }
    QString Folder() const { return m_dir + QStringLiteral("/out"); }

    // The job the backend has copied whole, if any: its id.
    std::optional<int> Arrived() const
    {
        const QStringList jobs =
            QDir(Folder()).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
        if (jobs.isEmpty())
            return std::nullopt;
        return jobs.first().section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
    }

    ipp_jstate_t JobState(int id) const
    {
        ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = QByteArrayLiteral("ipp://localhost/jobs/") + QByteArray::number(id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "job-state");
        ipp_t *response = cupsDoRequest(m_http, request, "/");
        ipp_attribute_t *state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        const auto answer = state ? ipp_jstate_t(ippGetInteger(state, 0)) : IPP_JSTATE_PENDING;
        ippDelete(response);
        return answer;
    }

    // Takes the arrived job out of the folder, so that the next one is the only one there;
    // keeps a copy where asked.
    void Clear(int id, const QString &keep = {}) const
    {
        const QString job = Folder() + QStringLiteral("/job-%1.pdf").arg(id);
        if (!keep.isEmpty())
            QFile::copy(job, keep);
        QFile::remove(job);
    }

private:
    QString m_fixture;
    QString m_dir;
    http_t *m_http = nullptr;
};

// The program's own print job, watched: when it reports back, the print thread is done with the
// page and the next Print may start.
class WatchedPrintJob final : public PrintJob
{
public:
    bool Start(PageScript page, Done done) override
    {
        if (!m_job.Start(std::move(page), [this, done = std::move(done)](const QString &problem) {
                busy = false;
                reported = Clock::now();
                done(problem);
            }))
            return false;
        busy = true;
        return true;
    }

    bool busy = false;
    Clock::time_point reported;

private:
    CupsPrintJob m_job{{}, CupsPrintJob::AnswerWithin, QStringLiteral(PICKWELL_PRINT_WORKER)};
};

struct Arrival
{
    int id = 0;
    double file = 0;      // ms from the start until the backend had copied the job whole
    double completed = 0; // ms from the start until the server called the job completed
};

// Waits for the next job, looking at the folder as soon as it changes and at least every
// millisecond, and at the job's state every millisecond once it is there. The window's events
// are handled meanwhile, as the print needs them; a message from the window ends the wait.
std::optional<Arrival> AwaitJob(const Server &server, Clock::time_point start,
                                const QStringList &messages)
{
    Arrival arrival;
    bool failed = false;
    bool done = false;
    QEventLoop loop;
    const auto look = [&] {
        if (done)
            return;
        const Clock::time_point now = Clock::now();
        if (!arrival.id) {
            if (const std::optional<int> id = server.Arrived()) {
                arrival.id = *id;
                arrival.file = Milliseconds(now - start);
            }
        }
        if (arrival.id) {
            const ipp_jstate_t state = server.JobState(arrival.id);
            if (state == IPP_JSTATE_COMPLETED) {
                arrival.completed = Milliseconds(Clock::now() - start);
                done = true;
            } else if (state >= IPP_JSTATE_CANCELED) {
                failed = done = true;
            }
        }
        if (now - start > std::chrono::seconds(30) || !messages.isEmpty())
            failed = done = true;
        if (done)
            loop.quit();
    };
    QFileSystemWatcher watcher({server.Folder()});
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, look);
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, look);
    tick.start();
    look();
    if (!done)
        loop.exec();
    if (failed)
        return std::nullopt;
    return arrival;
}

// What Print asks the server before it has the page laid out, on a connection of its own: the
// default printer, its attributes and its paper. With a timeout callback on the connection, as
// Print sets one for its deadline, or without, as lp asks.
double LookUpMilliseconds(bool timeoutCallback)
{
    const Clock::time_point start = Clock::now();
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
    if (http && timeoutCallback)
        httpSetTimeout(
            http, 0.2, [](http_t *, void *) { return 1; }, nullptr);
    cups_dest_t *dest = http ? cupsGetNamedDest(http, nullptr, nullptr) : nullptr;
    // As Print asks for the default paper: that attribute alone. A raw queue names none, and
    // Print takes the usual paper then; the question is asked all the same.
    ipp_t *answer = nullptr;
    if (dest) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", dest->name);
        ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        static const char *const wanted[] = {"media-col-default"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1,
                      nullptr, wanted);
        answer = cupsDoRequest(http, request, "/");
    }
    const double elapsed = Milliseconds(Clock::now() - start);
    const bool answered = answer;
    ippDelete(answer);
    if (dest)
        cupsFreeDests(1, dest);
    if (http)
        httpClose(http);
    return answered ? elapsed : -1;
}

// The sheet laid out as a PDF in memory, as Print does beside its thread.
double LayOutMilliseconds(FormMain &form)
{
    const Clock::time_point start = Clock::now();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(6.35, 6.35, 6.35, 6.35),
                                         QPageLayout::Millimeter));
        PagePrinter printer(writer);
        PrintSheet(Ui(form), form.State(), printer);
    }
    return buffer.size() > 0 ? Milliseconds(Clock::now() - start) : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <path of tests/cups/cupsFixture.sh>\n", argv[0]);
        return 2;
    }
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) {
        std::fprintf(stderr, "cupsd is missing: install cups-daemon and cups-client\n");
        return 1;
    }
    // The private server is chosen before anything asks CUPS which server to use, and the user's
    // own printer settings stay out.
    const QString dir = privateCups::ChooseServer("pickwell-bench-cups");
    if (dir.isEmpty())
        return 1;

    QApplication app(argc, argv);
    Server server(QString::fromLocal8Bit(argv[1]), dir);
    if (!server.Start()) {
        std::fprintf(stderr, "the private CUPS server did not start\n");
        return 1;
    }

    auto source = std::make_unique<ScriptedRandom>();
    ScriptedRandom &random = *source;
    auto job = std::make_unique<WatchedPrintJob>();
    WatchedPrintJob &printing = *job;
    auto told = std::make_unique<RecordingNotices>();
    QStringList &messages = told->messages;
    FormMain form(std::move(source), std::move(job), std::move(told),
                  std::make_unique<SilentVoice>());
    if (!bench::WorkSheet(form, random)) {
        std::fprintf(stderr, "the sheet could not be worked\n");
        return 1;
    }
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }

    enum Contender
    {
        Pickwell,
        Lp,
        Contenders
    };
    const char *const names[Contenders] = {"Pickwell, Alt+P", "lp"};
    const QString pdf = dir + QStringLiteral("/sheet.pdf");
    std::array<std::vector<double>, Contenders> file;
    std::array<std::vector<double>, Contenders> completed;
    std::vector<double> keyHandled;
    std::vector<double> lpEnded;
    std::vector<double> printReported;
    std::vector<double> lookUp;
    std::vector<double> lookUpUntimed;
    std::vector<double> layOut;

    constexpr int Warmup = 3;
    constexpr int Rounds = 40;
    for (int round = 0; round < Warmup + Rounds; ++round) {
        for (int k = 0; k < Contenders; ++k) {
            // Each goes first every other round; lp prints the page that Pickwell's first print
            // left in the queue.
            const auto contender = Contender(round == 0 ? k : (k + round) % Contenders);
            QProcess lp;
            const Clock::time_point start = Clock::now();
            if (contender == Pickwell) {
                QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
                if (round >= Warmup)
                    keyHandled.push_back(Milliseconds(Clock::now() - start));
            } else {
                QObject::connect(&lp, &QProcess::finished, [&lpEnded, start, round] {
                    if (round >= Warmup)
                        lpEnded.push_back(Milliseconds(Clock::now() - start));
                });
                lp.start(QStringLiteral("lp"),
                         {QStringLiteral("-h"), server.Socket(), QStringLiteral("-d"), Queue, pdf});
            }
            const std::optional<Arrival> arrival = AwaitJob(server, start, messages);
            // It has often ended already, which waitForFinished calls a failure.
            if (contender == Lp && lp.state() != QProcess::NotRunning)
                lp.waitForFinished(30000);
            if (contender == Lp &&
                (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)) {
                std::fprintf(stderr, "lp failed: %s\n", lp.readAllStandardError().constData());
                return 1;
            }
            if (!arrival) {
                std::fprintf(stderr, "%s: the job did not complete. %s\n", names[contender],
                             qPrintable(messages.join(QLatin1Char('\n'))));
                return 1;
            }
            server.Clear(arrival->id, round == 0 && contender == Pickwell ? pdf : QString());
            // The window hears how the print went, and the server settles, before the next.
            if (!QTest::qWaitFor([&printing] { return !printing.busy; }, 30000)) {
                std::fprintf(stderr, "Print never reported back\n");
                return 1;
            }
            if (contender == Pickwell && round >= Warmup)
                printReported.push_back(Milliseconds(printing.reported - start));
            QTest::qWait(20);
            if (!messages.isEmpty()) {
                std::fprintf(stderr, "Pickwell said: %s\n", qPrintable(messages.join('\n')));
                return 1;
            }
            if (round >= Warmup) {
                file[contender].push_back(arrival->file);
                completed[contender].push_back(arrival->completed);
            }
        }
    }
    // Print's steps before sending, for the log, apart from the race; the look-ups take turns.
    for (int round = 0; round < Warmup + Rounds; ++round) {
        const bool timedFirst = round % 2 == 0;
        const double first = LookUpMilliseconds(timedFirst);
        const double second = LookUpMilliseconds(!timedFirst);
        const double page = LayOutMilliseconds(form);
        if (round >= Warmup) {
            lookUp.push_back(timedFirst ? first : second);
            lookUpUntimed.push_back(timedFirst ? second : first);
            layOut.push_back(page);
        }
    }

    std::printf("To a raw queue of a private cupsd, %d rounds each, medians:\n", Rounds);
    std::printf("  %-16s %8s %10s\n", "", "job file", "completed");
    for (int c = 0; c < Contenders; ++c)
        std::printf("  %-16s %5.2f ms %7.2f ms\n", names[c], bench::Median(file[c]),
                    bench::Median(completed[c]));
    std::printf("  Alt+P handled, the window free again: %.3f ms\n", bench::Median(keyHandled));
    std::printf("  lp ended (the server had the job): %.2f ms\n", bench::Median(lpEnded));
    std::printf("  Print reported back (the server had the job): %.2f ms\n",
                bench::Median(printReported));
    std::printf("Print's steps before sending, timed apart:\n");
    std::printf("  look-ups before the page (printer, its paper)        %.2f ms\n",
                bench::Median(lookUp));
    std::printf("  the same without a timeout callback on the connection %.2f ms\n",
                bench::Median(lookUpUntimed));
    std::printf("  the page laid out as a PDF in memory                 %.2f ms\n",
                bench::Median(layOut));
    const double a = bench::Median(completed[Pickwell]);
    const double b = bench::Median(completed[Lp]);
    bench::TableRow("Print to a CUPS queue vs lp",
                    bench::Format("%.2fx (%.1f vs %.1f ms)", a / b, a, b), "<= 1.2x lp",
                    bench::Verdict(a / b <= 1.2));
    return 0;
}
