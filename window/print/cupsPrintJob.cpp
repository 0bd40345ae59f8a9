// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/cupsPrintJob.h"

#include "window/print/cupsClient.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using Clock = std::chrono::steady_clock;

// What the window's side and the print thread share while a page is handed over.
struct CupsPrintJob::Exchange
{
    std::mutex mutex;
    std::condition_variable changed;
    // Null once the window's side is gone: nothing more is reported then.
    QObject *context = nullptr;
    // The printer's paper, from the print thread; the page on it, from the window's thread
    // (empty when it could not be laid out).
    QPageLayout paper;
    std::optional<QByteArray> pdf;

    CupsPrintJob *owner = nullptr;

    // Runs work on the window's thread, unless the window's side is gone. Call with the mutex
    // held.
    void Post(std::function<void()> work)
    {
        if (context)
            QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    }

    // Asks the window's thread for the page on this paper, and waits for it. Empty when the
    // page could not be laid out or the window's side is gone.
    QByteArray AwaitPage(const QPageLayout &printersPaper, const std::shared_ptr<Exchange> &self)
    {
        std::unique_lock lock(mutex);
        paper = printersPaper;
        Post([owner = owner, self] { owner->LayOutPage(self); });
        changed.wait(lock, [this] { return pdf || !context; });
        return context ? pdf.value_or(QByteArray()) : QByteArray();
    }

    // How it went, for the window's thread.
    void Report(const QString &problem, const std::shared_ptr<Exchange> &self)
    {
        const std::lock_guard lock(mutex);
        Post([owner = owner, self, problem] { owner->Finish(self, problem); });
    }
};

namespace {

constexpr const char *StateStopped = "5"; // IPP printer-state "stopped"
// Printers that print to the edge of the paper still get a clean margin.
constexpr double LeastMargin = 6.35; // mm, a quarter inch

// Cuts the connection to the server once the deadline has passed, so that a call blocked on a
// server that does not answer returns with an error. (A timeout callback on the connection
// would bound each wait too, but the client library then polls the socket before each of its
// many small reads, which costs more than the rest of the look-up.)
class Watchdog
{
public:
    explicit Watchdog(Clock::time_point at) : m_at(at) {}
    ~Watchdog() { Stop(); }

    void Watch(const CupsClient &cups, http_t *http)
    {
        m_thread = std::thread([this, &cups, http] {
            std::unique_lock lock(m_mutex);
            if (m_changed.wait_until(lock, m_at, [this] { return m_stopped; }))
                return;
            m_passed = true;
            cups.shutdown(http);
        });
    }

    // Call before the connection is closed.
    void Stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    bool Passed() const { return m_passed || Clock::now() >= m_at; }

    int MillisecondsLeft() const
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_at - Clock::now());
        return int(std::max<std::chrono::milliseconds::rep>(left.count(), 1));
    }

private:
    Clock::time_point m_at;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
    std::atomic<bool> m_passed = false;
    std::thread m_thread;
};

QString LastReason(const CupsClient &cups)
{
    return QString::fromUtf8(cups.lastErrorString());
}

bool Failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

// The paper the printer takes by default, with its margins, or the usual paper where the
// printer does not say.
QPageLayout PaperOf(const CupsClient &cups, http_t *http, cups_dest_t *dest, cups_dinfo_t *info)
{
    cups_size_t size{};
    QPageSize page;
    QMarginsF margins;
    if (info && cups.mediaDefault(http, dest, info, 0, &size) && size.width > 0 &&
        size.length > 0) {
        page = QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                         QString(), QPageSize::FuzzyMatch);
        margins =
            QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    } else {
        page = QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                             ? QPageSize::Letter
                             : QPageSize::A4);
    }
    margins =
        QMarginsF(std::max(margins.left(), LeastMargin), std::max(margins.top(), LeastMargin),
                  std::max(margins.right(), LeastMargin), std::max(margins.bottom(), LeastMargin));
    return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// The whole way of one page to the print system, on the print thread. Every call to the server
// gives up at the deadline.
class Handover
{
    Q_DECLARE_TR_FUNCTIONS(CupsPrintJob)

public:
    Handover(std::shared_ptr<CupsPrintJob::Exchange> exchange, Clock::time_point deadline,
             std::function<void()> beforeSending)
        : m_exchange(std::move(exchange)), m_deadline(deadline),
          m_beforeSending(std::move(beforeSending))
    {
    }

    ~Handover()
    {
        m_deadline.Stop();
        if (m_options)
            m_cups.freeOptions(m_optionCount, m_options);
        if (m_info)
            m_cups.freeDestInfo(m_info);
        if (m_dest)
            m_cups.freeDests(1, m_dest);
        if (m_http)
            m_cups.close(m_http);
    }

    // Returns the problem to tell; nothing once the print system has the page, or when the
    // window's side has given the page up.
    std::optional<QString> Run()
    {
        if (!m_cups.loaded || !Connect())
            return Unreachable();
        if (std::optional<QString> problem = LookUp())
            return problem;
        if (!AwaitPage())
            return std::nullopt;
        if (m_beforeSending)
            m_beforeSending();
        return Send();
    }

    void Report(const std::optional<QString> &problem)
    {
        m_exchange->Report(problem.value_or(QString()), m_exchange);
    }

private:
    bool Connect()
    {
        m_http = m_cups.connect(m_cups.server(), m_cups.port(), nullptr, AF_UNSPEC,
                                m_cups.encryption(), 1, m_deadline.MillisecondsLeft(), nullptr);
        if (m_http)
            m_deadline.Watch(m_cups, m_http);
        return m_http;
    }

    std::optional<QString> LookUp()
    {
        m_dest = m_cups.namedDest(m_http, nullptr, nullptr);
        if (!m_dest) {
            if (m_deadline.Passed())
                return NoAnswer();
            if (m_cups.lastError() != IPP_STATUS_ERROR_NOT_FOUND)
                return Unreachable();
            cups_dest_t *dests = nullptr;
            const int count = m_cups.dests(m_http, &dests);
            m_cups.freeDests(count, dests);
            if (m_deadline.Passed())
                return NoAnswer();
            // With no printer at all the list comes back empty and "not found".
            if (Failed(m_cups.lastError()) && m_cups.lastError() != IPP_STATUS_ERROR_NOT_FOUND)
                return Unreachable();
            return count == 0 ? tr("The worksheet was not printed: no printer is installed. "
                                   "Add a printer, then print again.")
                              : tr("The worksheet was not printed: no printer is chosen as the "
                                   "default printer. Choose one, then print again.");
        }
        m_name = QString::fromUtf8(m_dest->name);
        if (m_dest->instance)
            m_name += QLatin1Char('/') + QString::fromUtf8(m_dest->instance);
        const char *accepting =
            m_cups.option("printer-is-accepting-jobs", m_dest->num_options, m_dest->options);
        if (accepting && qstrcmp(accepting, "true") != 0)
            return tr("The worksheet was not printed: the printer \"%1\" is not accepting jobs. "
                      "Let it accept jobs again, then print again.")
                .arg(m_name);
        if (Stopped())
            return tr("The worksheet was not printed: the printer \"%1\" is stopped. Start it "
                      "again, then print again.")
                .arg(m_name);

        m_info = m_cups.copyDestInfo(m_http, m_dest);
        if (!m_info) {
            if (m_deadline.Passed())
                return NoAnswer();
            return tr("The worksheet was not printed: the printer \"%1\" cannot be used just now "
                      "(%2). Try again in a moment.")
                .arg(m_name, LastReason(m_cups));
        }
        return std::nullopt;
    }

    bool Stopped() const
    {
        const char *state = m_cups.option("printer-state", m_dest->num_options, m_dest->options);
        return state && qstrcmp(state, StateStopped) == 0;
    }

    bool AwaitPage()
    {
        m_pdf = m_exchange->AwaitPage(PaperOf(m_cups, m_http, m_dest, m_info), m_exchange);
        return !m_pdf.isEmpty();
    }

    std::optional<QString> Send()
    {
        m_optionCount = m_cups.addOption("print-color-mode", "color", m_optionCount, &m_options);
        int job = 0;
        if (Failed(m_cups.createDestJob(m_http, m_dest, m_info, &job, "Pickwell", m_optionCount,
                                        m_options)))
            return Refused();
        const QString refused = SendDocument(job);
        if (!refused.isEmpty()) {
            m_cups.cancelDestJob(m_http, m_dest, job);
            return refused;
        }
        // A printer stopped since the look-up still queues the job, which then waits.
        cups_dest_t *now = m_cups.namedDest(m_http, m_dest->name, m_dest->instance);
        const bool stopped =
            now && qstrcmp(m_cups.option("printer-state", now->num_options, now->options),
                           StateStopped) == 0;
        if (now)
            m_cups.freeDests(1, now);
        if (stopped)
            return tr("The worksheet waits at the printer \"%1\", which is stopped: it prints "
                      "once the printer is started again.")
                .arg(m_name);
        return std::nullopt;
    }

    // Empty once the server has the whole page.
    QString SendDocument(int job)
    {
        if (m_cups.startDestDocument(m_http, m_dest, m_info, job, "Pickwell", CUPS_FORMAT_PDF, 0,
                                     nullptr, 1) != HTTP_STATUS_CONTINUE)
            return *Refused();
        constexpr qsizetype Chunk = 64 * 1024;
        for (qsizetype at = 0; at < m_pdf.size(); at += Chunk) {
            const qsizetype length = std::min(Chunk, m_pdf.size() - at);
            if (m_cups.writeRequestData(m_http, m_pdf.constData() + at, size_t(length)) !=
                HTTP_STATUS_CONTINUE)
                return *Refused();
        }
        if (Failed(m_cups.finishDestDocument(m_http, m_dest, m_info)))
            return *Refused();
        return {};
    }

    std::optional<QString> Refused()
    {
        if (m_deadline.Passed())
            return NoAnswer();
        const ipp_status_t status = m_cups.lastError();
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
            return tr("The worksheet was not printed: the print system on this computer stopped "
                      "answering (%1). Check that printing (CUPS) is running, then print again.")
                .arg(LastReason(m_cups));
        return tr("The worksheet was not printed: the printer \"%1\" refused it: %2")
            .arg(m_name, LastReason(m_cups));
    }

    QString Unreachable() const
    {
        if (m_deadline.Passed())
            return NoAnswer();
        return tr("The worksheet was not printed: Pickwell cannot reach the print system on this "
                  "computer. Check that printing (CUPS) is running, then print again.");
    }

    static QString NoAnswer()
    {
        return tr("The worksheet was not printed: the print system on this computer does not "
                  "answer. Check that printing (CUPS) is running, then print again.");
    }

    const CupsClient &m_cups = Cups();
    std::shared_ptr<CupsPrintJob::Exchange> m_exchange;
    Watchdog m_deadline;
    std::function<void()> m_beforeSending;
    http_t *m_http = nullptr;
    cups_dest_t *m_dest = nullptr;
    cups_dinfo_t *m_info = nullptr;
    cups_option_t *m_options = nullptr;
    int m_optionCount = 0;
    QString m_name;
    QByteArray m_pdf;
};

} // namespace

CupsPrintJob::CupsPrintJob() = default;

CupsPrintJob::~CupsPrintJob()
{
    if (m_exchange) {
        {
            const std::lock_guard lock(m_exchange->mutex);
            m_exchange->context = nullptr;
        }
        m_exchange->changed.notify_all();
    }
}

bool CupsPrintJob::Start(LayOut layOut, Done done)
{
    if (m_exchange)
        return false;
    m_layOut = std::move(layOut);
    m_done = std::move(done);
    auto exchange = std::make_shared<Exchange>();
    exchange->context = &m_context;
    exchange->owner = this;
    m_exchange = exchange;
    const Clock::time_point deadline = Clock::now() + AnswerWithin;
    // The thread is let go: a server that never answers must not hold up the program's end
    // either, and all it shares with the window is in the exchange.
    std::thread([exchange, deadline, beforeSending = beforeSending] {
        Handover handover(exchange, deadline, beforeSending);
        handover.Report(handover.Run());
    }).detach();
    return true;
}

void CupsPrintJob::LayOutPage(const std::shared_ptr<Exchange> &exchange)
{
    if (exchange != m_exchange || !m_layOut)
        return;
    QPageLayout paper;
    {
        const std::lock_guard lock(exchange->mutex);
        paper = exchange->paper;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool laidOut = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paper);
        writer.setTitle(QStringLiteral("Pickwell"));
        writer.setCreator(QStringLiteral("Pickwell"));
        laidOut = std::exchange(m_layOut, LayOut())(writer);
    }
    const QByteArray pdf = laidOut ? buffer.data() : QByteArray();
    {
        const std::lock_guard lock(exchange->mutex);
        exchange->pdf = pdf;
    }
    exchange->changed.notify_all();
    if (pdf.isEmpty())
        Finish(exchange, tr("The worksheet was not printed: its page could not be made ready for "
                            "the printer. Print again."));
}

void CupsPrintJob::Finish(const std::shared_ptr<Exchange> &exchange, const QString &problem)
{
    // A report from a page given up already says nothing more.
    if (exchange != m_exchange)
        return;
    m_exchange.reset();
    m_layOut = LayOut();
    // Told last: the message may wait for the pupil, and a Print meanwhile starts afresh.
    std::exchange(m_done, Done())(problem);
}
