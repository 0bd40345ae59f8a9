// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/cupsPrintJob.h"

#include "print-worker/workerProtocol.h"
#include "window/print/printer.h"
#include "window/workerProcess.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>
#include <iterator>

namespace {

namespace protocol = workerProtocol;
using Kind = PrintOutcome::Kind;

// Printers that print to the edge of the paper still get a clean margin.
constexpr double LeastMargin = 6.35; // mm, a quarter inch

// The usual paper where the printer names none.
QPageLayout UsualPaper()
{
    const QPageSize page(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                             ? QPageSize::Letter
                             : QPageSize::A4);
    return QPageLayout(page, QPageLayout::Portrait,
                       QMarginsF(LeastMargin, LeastMargin, LeastMargin, LeastMargin),
                       QPageLayout::Millimeter);
}

// The paper of a "paper" line (its size and margins in hundredths of a millimetre), or the usual
// paper where it names none.
QPageLayout PaperOf(const QList<QByteArray> &fields)
{
    if (fields.size() < 7)
        return UsualPaper();
    const double width = fields[1].toInt() / 100.0;
    const double length = fields[2].toInt() / 100.0;
    if (width <= 0 || length <= 0)
        return UsualPaper();
    auto margin = [&fields](int at) { return std::max(fields[at].toInt() / 100.0, LeastMargin); };
    return QPageLayout(
        QPageSize(QSizeF(width, length), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
        QPageLayout::Portrait, QMarginsF(margin(3), margin(4), margin(5), margin(6)),
        QPageLayout::Millimeter);
}

// The page on the printer's paper, as PDF; empty when it could not be laid out.
QByteArray LayOut(const PageScript &page, const QPageLayout &paper)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool laidOut = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paper);
        writer.setTitle(QStringLiteral("Pickwell"));
        writer.setCreator(QStringLiteral("Pickwell"));
        PagePrinter printer(writer);
        page.Replay(printer);
        laidOut = printer.Succeeded();
    }
    return laidOut ? buffer.data() : QByteArray();
}

// What the worker said of how it went; a kind it never says is a worker gone wrong.
Kind KindOf(const QByteArray &name)
{
    const auto *const said =
        std::find(std::begin(protocol::KindNames), std::end(protocol::KindNames), name);
    return said == std::end(protocol::KindNames) ? Kind::NoWorker
                                                 : Kind(said - std::begin(protocol::KindNames));
}

} // namespace

CupsPrintJob::CupsPrintJob(Hooks hooks, std::chrono::milliseconds deadline, QString worker)
    : m_hooks(std::move(hooks)), m_deadline(deadline), m_program(std::move(worker))
{
    m_expiry.setSingleShot(true);
    QObject::connect(&m_expiry, &QTimer::timeout, &m_worker, [this] {
        m_expired = true;
        m_worker.kill();
    });
    QObject::connect(&m_worker, &QProcess::readyReadStandardOutput, &m_worker,
                     [this] { ReadWorker(); });
    QObject::connect(&m_worker, &QProcess::finished, &m_worker, [this] { Ended(); });
    QObject::connect(&m_worker, &QProcess::errorOccurred, &m_worker,
                     [this](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             Conclude(Kind::NoWorker);
                     });
    // Never a password prompt on a terminal, and no page sent on for a program gone.
    ReadyWorker(m_worker);
}

CupsPrintJob::~CupsPrintJob()
{
    m_expiry.stop();
    EndWorker(m_worker);
}

bool CupsPrintJob::Start(PageScript page, Done done)
{
    if (m_done || m_worker.state() != QProcess::NotRunning)
        return false;
    m_page = std::move(page);
    m_done = std::move(done);
    m_outcome = PrintOutcome();
    m_heard.clear();
    m_saidInAll = 0;
    m_told = m_sent = m_expired = m_broken = false;
    if (m_program.isEmpty())
        m_program = InstalledWorker(QStringLiteral("pickwell-print"),
                                    QStringLiteral(PICKWELL_WORKER_FROM_PROGRAM));
    // A worker that is not there is told without trying to start it: each start that fails
    // costs the window a pipe that is never closed again.
    const QFileInfo worker(m_program);
    if (!worker.isFile() || !worker.isExecutable()) {
        QTimer::singleShot(0, &m_worker, [this] { Conclude(Kind::NoWorker); });
        return true;
    }
    QStringList arguments{QString::number(m_deadline.count())};
    if (!m_lastJob.isEmpty())
        arguments << m_lastJob << m_lastJobServer;
    m_expiry.start(m_deadline);
    m_worker.start(m_program, arguments, QIODevice::ReadWrite);
    // Most printers take the usual paper: the page is laid out on it while the worker finds the
    // printer, and is ready by the time the worker asks for it.
    m_pdf = LayOut(m_page, UsualPaper());
    return true;
}

void CupsPrintJob::ReadWorker()
{
    if (m_broken)
        return;
    const QByteArray said = m_worker.readAllStandardOutput();
    m_saidInAll += said.size();
    m_heard += said;
    for (qsizetype end; (end = m_heard.indexOf('\n')) >= 0;) {
        if (end > protocol::LongestLine)
            break;
        const QList<QByteArray> fields = m_heard.left(end).split('\t');
        m_heard.remove(0, end + 1);
        Take(fields);
    }
    // A line longer than any the worker says, or more than it ever says: not the print worker.
    if (m_heard.size() > protocol::LongestLine || m_saidInAll > protocol::MostSaid)
        Broken();
}

void CupsPrintJob::Take(const QList<QByteArray> &fields)
{
    auto field = [&fields](int at) { return QString::fromUtf8(fields.value(at)).trimmed(); };
    const QByteArray &tag = fields.first();
    if (tag == protocol::Server) {
        m_outcome.server = field(1);
        m_outcome.local = field(2) != QLatin1String("0");
        m_outcome.usual = field(3) != QLatin1String("0");
    } else if (tag == protocol::Printer) {
        m_outcome.printer = field(1);
    } else if (tag == protocol::Paper) {
        SendPage(fields);
    } else if (tag == protocol::Sent) {
        m_sent = true;
    } else if (tag == protocol::Job) {
        m_lastJob = field(1);
        m_lastJobServer = m_outcome.server;
    } else if (tag == protocol::JobEnded) {
        m_lastJob.clear();
    } else if (tag == protocol::Outcome) {
        m_outcome.kind = KindOf(fields.value(1));
        m_outcome.reason = field(2);
        m_told = true;
    }
}

void CupsPrintJob::Broken()
{
    m_broken = true;
    m_heard.clear();
    m_heard.squeeze();
    m_told = false;
    m_sent = false;
    m_expired = false;
    m_worker.kill();
}

void CupsPrintJob::SendPage(const QList<QByteArray> &paper)
{
    if (m_hooks.beforeSending)
        m_hooks.beforeSending();
    const QPageLayout layout = PaperOf(paper);
    const QByteArray pdf = layout == UsualPaper() ? m_pdf : LayOut(m_page, layout);
    if (pdf.isEmpty()) {
        m_outcome.kind = Kind::NotLaidOut;
        m_told = true;
        m_worker.kill();
        return;
    }
    m_worker.write(pdf);
    m_worker.closeWriteChannel();
}

void CupsPrintJob::Ended()
{
    ReadWorker();
    if (m_broken)
        Conclude(Kind::NoWorker);
    else if (m_told)
        Conclude(m_outcome.kind);
    // Ended at the deadline: the page may be at the server only once it went out whole.
    else if (m_expired)
        Conclude(m_sent ? Kind::MayNotHavePrinted : Kind::NoAnswer);
    // Ended by itself or by someone else (a crash, the session's end): where the page had gone,
    // it may well have printed.
    else
        Conclude(m_sent ? Kind::HelperEnded : Kind::NoWorker);
}

void CupsPrintJob::Conclude(Kind kind)
{
    m_expiry.stop();
    if (!m_done)
        return;
    m_outcome.kind = kind;
    m_pdf.clear();
    // Told last: the message may wait for the pupil, and a Print meanwhile starts afresh.
    std::exchange(m_done, Done())(Message(m_outcome));
}
