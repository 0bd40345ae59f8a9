// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/cupsPrintJob.h"

#include "window/print/cupsClient.h"
#include "window/print/printer.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

namespace {

constexpr const char *StateStopped = "5"; // IPP printer-state "stopped"
// Printers that print to the edge of the paper still get a clean margin.
constexpr double LeastMargin = 6.35; // mm, a quarter inch
// How long one wait on the server may last before the job asks itself whether to go on: the
// most a call overruns the deadline, or a job given up lives on.
constexpr double WaitSlice = 0.2; // seconds

bool Failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

// The print server the client library talks to, as a teacher would look for it.
struct Server
{
    // This computer's own print system (a local socket or a loopback address) or another one.
    bool local = true;
    QString name;
};

Server ServerOf(const CupsClient &cups)
{
    if (!cups.loaded)
        return {};
    const QString name = QString::fromUtf8(cups.server());
    QString host = name;
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1).section(QLatin1Char(']'), 0, 0);
    else if (host.count(QLatin1Char(':')) == 1)
        host = host.section(QLatin1Char(':'), 0, 0);
    const bool local = host.isEmpty() || host.startsWith(QLatin1Char('/')) ||
                       host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                       host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1");
    // The client library keeps the port apart; a server on another than IPP's own is named
    // with it, as it was set.
    const int port = cups.port();
    if (host.startsWith(QLatin1Char('/')) || port == 631 || name.contains(QLatin1Char(']')) ||
        name.count(QLatin1Char(':')) == 1)
        return {local, name};
    return {local,
            (name.contains(QLatin1Char(':')) ? QLatin1Char('[') + name + QLatin1Char(']') : name) +
                QLatin1Char(':') + QString::number(port)};
}

// Shuts a socket down at the deadline, or soon after the job is given up, so that a call blocked
// on it returns; from a thread of its own, and on a descriptor of its own for the socket, which
// no one else can close and reuse meanwhile. It frees nothing that the blocked call uses (the
// client library's own shutdown would free the encryption's state under it).
class SocketGuard
{
public:
    SocketGuard(int socket, Clock::time_point deadline, const std::atomic<bool> &givenUp)
        : m_socket(::dup(socket)), m_thread([this, deadline, &givenUp] {
              std::unique_lock lock(m_mutex);
              while (!m_stopped && !givenUp && Clock::now() < deadline)
                  m_changed.wait_until(lock, std::min(deadline, Clock::now() + GivenUpSeen));
              if (!m_stopped && m_socket >= 0)
                  ::shutdown(m_socket, SHUT_RDWR);
          })
    {
    }
    ~SocketGuard()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
        m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SocketGuard(const SocketGuard &) = delete;
    SocketGuard &operator=(const SocketGuard &) = delete;

private:
    static constexpr std::chrono::milliseconds GivenUpSeen{50};

    const int m_socket;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
    std::thread m_thread;
};

// A connection to the print server on which no wait outlasts the deadline, or the moment the
// job is given up. Every wait is cut into slices, after each of which the job asks itself
// whether to go on; that holds on every socket of the connection, the client library's own
// reconnects included. The few waits that the client library does not cut into slices end when
// a guard shuts the socket down at the deadline; so that the encryption's handshake is one of
// them, the connection is made plain and encrypted afterwards, on the same socket.
class Connection
{
public:
    Connection(const CupsClient &cups, Clock::time_point deadline, const std::atomic<bool> &givenUp)
        : m_cups(cups), m_deadline(deadline), m_givenUp(givenUp)
    {
    }
    ~Connection() { Close(); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // False when the server could not be reached (or not in time).
    bool Open()
    {
        Close();
        if (Late())
            return false;
        // Made without connecting, so that the bound holds from the first byte; and plain, so
        // that the encryption comes on the socket that is already there.
        m_http = m_cups.connect(m_cups.server(), m_cups.port(), nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_IF_REQUESTED, 1, 0, nullptr);
        if (!m_http)
            return false;
        m_cups.setTimeout(m_http, WaitSlice, &Connection::GoOn, this);
        return Reconnect() && Encrypt();
    }

    // As Open, but a server that refuses the connection, as one does while it restarts, is tried
    // again every little while, for as long as patience lasts and the deadline allows.
    bool OpenPatiently(Clock::duration patience)
    {
        const Clock::time_point giveUp = Clock::now() + patience;
        if (Open())
            return true;
        while (m_http && !Late() && Clock::now() < giveUp) {
            std::this_thread::sleep_for(RetryAfter);
            if (!Late() && Reconnect() && Encrypt())
                return true;
        }
        return false;
    }

    static constexpr std::chrono::milliseconds RetryAfter{50};

    http_t *Http() const { return m_http; }
    void Close()
    {
        m_guard.reset();
        if (m_http)
            m_cups.close(m_http);
        m_http = nullptr;
    }
    // Past the deadline, or given up: no more calls then.
    bool Late() const { return m_givenUp || Clock::now() >= m_deadline; }
    // The last answer on the connection was read whole.
    bool Answered() const { return m_cups.status(m_http) != HTTP_STATUS_ERROR; }

private:
    // As the user's settings ask (client.conf, CUPS_ENCRYPTION), and with a server that is not
    // this computer wherever the server can: the page carries a pupil's name. (A server that
    // asks for it of its own would otherwise have the client library reconnect and encrypt on a
    // socket of its own making, which no guard watches.)
    bool Encrypt()
    {
        const http_encryption_t wanted = m_cups.encryption();
        if (wanted == HTTP_ENCRYPTION_NEVER ||
            (wanted == HTTP_ENCRYPTION_IF_REQUESTED && ServerOf(m_cups).local))
            return true;
        if (m_cups.encrypt(m_http, HTTP_ENCRYPTION_REQUIRED) == 0 && !Late())
            return true;
        // A server that cannot encrypt is still used where the user did not ask for it.
        if (Late() || wanted != HTTP_ENCRYPTION_IF_REQUESTED)
            return false;
        return Reconnect();
    }

    // Connects the connection's socket afresh and guards it: the client library waits on some
    // things without asking (up to a second for a request's go-ahead, up to ten for the
    // encryption's handshake), which only a shut socket cuts short.
    bool Reconnect()
    {
        m_guard.reset();
        if (m_cups.reconnect(m_http, MillisecondsLeft(), nullptr) != 0)
            return false;
        m_guard.emplace(m_cups.fd(m_http), m_deadline, m_givenUp);
        return true;
    }

    static int GoOn(http_t *, void *connection)
    {
        return !static_cast<const Connection *>(connection)->Late();
    }

    int MillisecondsLeft() const
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
        return int(std::max<std::chrono::milliseconds::rep>(left.count(), 1));
    }

    const CupsClient &m_cups;
    Clock::time_point m_deadline;
    const std::atomic<bool> &m_givenUp;
    http_t *m_http = nullptr;
    std::optional<SocketGuard> m_guard;
};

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

// The paper of the printer's default media ("media-col-default": its size and margins in
// hundredths of a millimetre), or none when it names none.
std::optional<QPageLayout> PaperOf(const CupsClient &cups, ipp_t *defaultMedia)
{
    auto number = [&cups](ipp_t *collection, const char *name) {
        ipp_attribute_t *attribute = cups.findAttribute(collection, name, IPP_TAG_INTEGER);
        return attribute ? cups.integer(attribute, 0) : -1;
    };
    ipp_attribute_t *sizeAttribute =
        cups.findAttribute(defaultMedia, "media-size", IPP_TAG_BEGIN_COLLECTION);
    ipp_t *size = sizeAttribute ? cups.collection(sizeAttribute, 0) : nullptr;
    const int width = size ? number(size, "x-dimension") : -1;
    const int length = size ? number(size, "y-dimension") : -1;
    if (width <= 0 || length <= 0)
        return std::nullopt;
    auto margin = [&](const char *name) {
        return std::max(number(defaultMedia, name) / 100.0, LeastMargin);
    };
    return QPageLayout(QPageSize(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter,
                                 QString(), QPageSize::FuzzyMatch),
                       QPageLayout::Portrait,
                       QMarginsF(margin("media-left-margin"), margin("media-top-margin"),
                                 margin("media-right-margin"), margin("media-bottom-margin")),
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

// The page laid out on a thread of its own while the print thread asks the server, first on the
// usual paper: most printers take it, and the page is ready by the time the job is.
class PageOnPaper
{
public:
    PageOnPaper(const PageScript &page, const QPageLayout &guess)
        : m_page(page), m_guess(guess), m_thread([this] { m_pdf = LayOut(m_page, m_guess); })
    {
    }
    ~PageOnPaper()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    PageOnPaper(const PageOnPaper &) = delete;
    PageOnPaper &operator=(const PageOnPaper &) = delete;

    // The page on this paper: the one laid out already, or one laid out again now.
    QByteArray On(const QPageLayout &paper)
    {
        if (m_thread.joinable())
            m_thread.join();
        return paper == m_guess ? m_pdf : LayOut(m_page, paper);
    }

private:
    const PageScript &m_page;
    const QPageLayout m_guess;
    QByteArray m_pdf;
    std::thread m_thread;
};

// The whole way of one page to the print system, on the print thread.
class Handover
{
    Q_DECLARE_TR_FUNCTIONS(CupsPrintJob)

public:
    Handover(const PageScript &page, Clock::time_point pressed, const CupsPrintJob::Hooks &hooks,
             const std::atomic<bool> &givenUp)
        : m_page(page, UsualPaper()), m_pressed(pressed), m_hooks(hooks), m_givenUp(givenUp),
          m_server(ServerOf(m_cups)),
          m_connection(m_cups, pressed + CupsPrintJob::AnswerWithin, givenUp)
    {
    }

    ~Handover()
    {
        if (m_dest)
            m_cups.freeDests(1, m_dest);
    }

    // The problem to tell; empty once the print system has the page.
    QString Run()
    {
        // A print server that is restarting is waited for a little.
        if (!m_cups.loaded || !m_connection.OpenPatiently(std::chrono::seconds(2)))
            return m_connection.Late() ? NoAnswer() : Unreachable();
        if (std::optional<QString> problem = LookUp())
            return *problem;
        const std::optional<QPageLayout> paper = Paper();
        if (!paper)
            return m_connection.Late() ? NoAnswer() : Unreachable();
        if (m_hooks.beforeSending)
            m_hooks.beforeSending();
        bool refused = false;
        const int job = CreateJob(refused);
        if (job <= 0)
            return m_connection.Late() ? NoAnswer() : refused ? Refused() : LostWhileSending();
        // From here a job stands in the queue; one that does not get its page whole is taken
        // away again, lest it wait there empty.
        m_pdf = m_page.On(*paper);
        if (m_pdf.isEmpty()) {
            CancelJob(job);
            //: A message to the teacher after Print: the page could not be laid out on the
            //: printer's paper.
            return tr("The worksheet was not printed: its page could not be made ready for the "
                      "printer. Print again.");
        }
        return Send(job);
    }

private:
    std::optional<QString> LookUp()
    {
        http_t *http = m_connection.Http();
        m_dest = m_cups.namedDest(http, nullptr, nullptr);
        if (!m_dest) {
            if (m_connection.Late())
                return NoAnswer();
            if (!m_connection.Answered() || m_cups.lastError() != IPP_STATUS_ERROR_NOT_FOUND)
                return Unreachable();
            cups_dest_t *dests = nullptr;
            const int count = m_cups.dests(http, &dests);
            m_cups.freeDests(count, dests);
            if (m_connection.Late())
                return NoAnswer();
            // With no printer at all the list comes back empty and "not found".
            if (!m_connection.Answered() ||
                (Failed(m_cups.lastError()) && m_cups.lastError() != IPP_STATUS_ERROR_NOT_FOUND))
                return Unreachable();
            if (count == 0)
                //: A message to the teacher after Print: there is no printer at all.
                return tr("The worksheet was not printed: no printer is installed. Add a printer, "
                          "then print again.");
            //: A message to the teacher after Print: printers exist, but none is the default one.
            return tr("The worksheet was not printed: no printer is chosen as the default "
                      "printer. Choose one, then print again.");
        }
        m_name = QString::fromUtf8(m_dest->name);
        m_resource = "/printers/" + QByteArray(m_dest->name);
        char uri[HTTP_MAX_URI];
        m_cups.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                           m_cups.port(), "%s", m_resource.constData());
        m_uri = uri;
        if (m_dest->instance)
            m_name += QLatin1Char('/') + QString::fromUtf8(m_dest->instance);
        const char *accepting =
            m_cups.option("printer-is-accepting-jobs", m_dest->num_options, m_dest->options);
        if (accepting && qstrcmp(accepting, "true") != 0)
            //: A message to the teacher after Print: %1 is the printer's name, as the print system
            //: calls it.
            return tr("The worksheet was not printed: the printer \"%1\" is not accepting jobs. "
                      "Let it accept jobs again, then print again.")
                .arg(m_name);
        if (Stopped(m_dest))
            //: A message to the teacher after Print: %1 is the printer's name.
            return tr("The worksheet was not printed: the printer \"%1\" is stopped. Start it "
                      "again, then print again.")
                .arg(m_name);

        return std::nullopt;
    }

    // The printer's answer to these of its attributes alone: the whole of what a printer says of
    // itself is many times as long, and read in many small pieces. Null when the server did not
    // answer; the caller frees it.
    ipp_t *Ask(std::initializer_list<const char *> attributes)
    {
        ipp_t *request = m_cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        m_cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                         m_uri.constData());
        m_cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                          int(attributes.size()), nullptr, std::data(attributes));
        ipp_t *answer = m_cups.doRequest(m_connection.Http(), request, m_resource.constData());
        if (m_connection.Late() || !m_connection.Answered()) {
            m_cups.deleteIpp(answer);
            return nullptr;
        }
        return answer;
    }

    // The printer's default paper, or the usual paper when it names none; nothing when the
    // server did not answer.
    std::optional<QPageLayout> Paper()
    {
        ipp_t *answer = Ask({"media-col-default"});
        if (!answer)
            return std::nullopt;
        ipp_attribute_t *media =
            m_cups.findAttribute(answer, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
        const std::optional<QPageLayout> paper =
            media ? PaperOf(m_cups, m_cups.collection(media, 0)) : std::nullopt;
        m_cups.deleteIpp(answer);
        return paper ? *paper : UsualPaper();
    }

    // The job, in colour (a queue without a driver would print grey otherwise); its number, or 0
    // and whether the server said no (else the answer was lost).
    int CreateJob(bool &refused)
    {
        ipp_t *request = m_cups.newRequest(IPP_OP_CREATE_JOB);
        m_cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                         m_uri.constData());
        m_cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                         m_cups.user());
        m_cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Pickwell");
        m_cups.addString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "print-color-mode", nullptr,
                         "color");
        ipp_t *answer = m_cups.doRequest(m_connection.Http(), request, m_resource.constData());
        const bool read = answer && m_connection.Answered();
        refused = read && Failed(m_cups.lastError());
        ipp_attribute_t *id =
            read && !refused ? m_cups.findAttribute(answer, "job-id", IPP_TAG_INTEGER) : nullptr;
        const int job = id ? m_cups.integer(id, 0) : 0;
        m_cups.deleteIpp(answer);
        return job;
    }

    bool Stopped(cups_dest_t *dest) const
    {
        const char *state = m_cups.option("printer-state", dest->num_options, dest->options);
        return state && qstrcmp(state, StateStopped) == 0;
    }

    QString Send(int job)
    {
        const Went went = SendPage(job);
        if (went == Went::Refused) {
            // Said before the job is taken away, which asks the server anew.
            const QString refused = Refused();
            CancelJob(job);
            return refused;
        }
        if (went == Went::Whole) {
            const ipp_status_t finished = m_cups.finishDocument(m_connection.Http(), m_dest->name);
            // Whether the page arrived is in the answer, and only there: when reading it fails,
            // the client library still gives the last status it did read.
            if (!m_connection.Late() && m_connection.Answered())
                return Failed(finished) ? Refused() : WaitsWhereStopped();
        }
        if (m_givenUp)
            return QString();
        // What became of the page is not known on this connection: the server is asked on
        // another, which may still get through, by a little more time than the page had.
        Connection asking(m_cups, m_pressed + CupsPrintJob::CleanUpWithin, m_givenUp);
        switch (Arrived(asking, job)) {
        case Arrival::Whole:
            return QString();
        case Arrival::None:
            // A job that waits for a page that will not come is taken away again.
            m_cups.cancelJob(asking.Http(), m_dest->name, job, 0);
            return LostWhileSending();
        case Arrival::Unknown:
            break;
        }
        return went == Went::Whole ? MayNotHavePrinted() : LostWhileSending();
    }

    enum class Went
    {
        Whole,   // every byte of the page went out
        Broken,  // the connection failed on the way
        Refused, // the server said no
    };

    Went SendPage(int job)
    {
        http_t *http = m_connection.Http();
        if (m_cups.startDocument(http, m_dest->name, job, "Pickwell", CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE)
            return RefusedOrBroken();
        constexpr qsizetype Chunk = 64 * 1024;
        for (qsizetype at = 0; at < m_pdf.size(); at += Chunk) {
            const qsizetype length = std::min(Chunk, m_pdf.size() - at);
            if (m_cups.writeRequestData(http, m_pdf.constData() + at, size_t(length)) !=
                HTTP_STATUS_CONTINUE)
                return RefusedOrBroken();
        }
        return Went::Whole;
    }

    // Whether the server said why it stopped taking the page.
    Went RefusedOrBroken() const
    {
        if (!m_connection.Late() && m_connection.Answered() && !Reason().isEmpty())
            return Went::Refused;
        return Went::Broken;
    }

    enum class Arrival
    {
        Whole,
        None,
        Unknown,
    };

    // The job's page as the server has it, asked on a connection of its own, again and again
    // while the server does not answer (it may be restarting), until the connection's deadline.
    Arrival Arrived(Connection &asking, int job)
    {
        while (!asking.Late()) {
            const Arrival arrival = AskArrived(asking, job);
            if (arrival != Arrival::Unknown || asking.Late())
                return arrival;
            std::this_thread::sleep_for(Connection::RetryAfter);
            asking.Close();
        }
        return Arrival::Unknown;
    }

    Arrival AskArrived(Connection &asking, int job)
    {
        if (!asking.OpenPatiently(CupsPrintJob::CleanUpWithin))
            return Arrival::Unknown;
        ipp_t *request = m_cups.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        m_cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                         m_uri.constData());
        m_cups.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        m_cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                         m_cups.user());
        static const char *const wanted[] = {"job-state", "number-of-documents"};
        m_cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                          nullptr, wanted);
        ipp_t *answer = m_cups.doRequest(asking.Http(), request, m_resource.constData());
        Arrival arrival = Arrival::Unknown;
        if (answer && !asking.Late() && asking.Answered() && !Failed(m_cups.lastError())) {
            ipp_attribute_t *state = m_cups.findAttribute(answer, "job-state", IPP_TAG_ENUM);
            ipp_attribute_t *documents =
                m_cups.findAttribute(answer, "number-of-documents", IPP_TAG_INTEGER);
            const int jobState = state ? m_cups.integer(state, 0) : 0;
            if (jobState >= IPP_JSTATE_CANCELED && jobState != IPP_JSTATE_COMPLETED)
                arrival = Arrival::None;
            else if (documents)
                arrival = m_cups.integer(documents, 0) > 0 ? Arrival::Whole : Arrival::None;
        }
        m_cups.deleteIpp(answer);
        return arrival;
    }

    // A printer stopped since the look-up still queues the job, which then waits.
    QString WaitsWhereStopped()
    {
        if (m_connection.Late())
            return QString();
        ipp_t *answer = Ask({"printer-state"});
        ipp_attribute_t *state =
            answer ? m_cups.findAttribute(answer, "printer-state", IPP_TAG_ENUM) : nullptr;
        const bool stopped = state && m_cups.integer(state, 0) == IPP_PSTATE_STOPPED;
        m_cups.deleteIpp(answer);
        if (stopped)
            //: A message to the teacher after Print: the job is queued at the printer %1, which is
            //: stopped.
            return tr("The worksheet waits at the printer \"%1\", which is stopped: it prints "
                      "once the printer is started again.")
                .arg(m_name);
        return QString();
    }

    // On a connection of its own: the one the page went on may be broken. Within a little more
    // time than the page had, never after.
    void CancelJob(int job)
    {
        Connection cleanUp(m_cups, m_pressed + CupsPrintJob::CleanUpWithin, m_givenUp);
        if (cleanUp.OpenPatiently(CupsPrintJob::CleanUpWithin))
            m_cups.cancelJob(cleanUp.Http(), m_dest->name, job, 0);
    }

    // The server's own words for the last answer, where it gave any: a status that is not an
    // error says nothing about a failure.
    QString Reason() const
    {
        if (!Failed(m_cups.lastError()))
            return QString();
        return QString::fromUtf8(m_cups.lastErrorString()).trimmed();
    }

    QString Refused() const
    {
        const ipp_status_t status = m_cups.lastError();
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
            return LostWhileSending();
        const QString reason = Reason();
        if (reason.isEmpty())
            //: A message to the teacher after Print: printer %1 refused the job, giving no reason.
            return tr("The worksheet was not printed: the printer \"%1\" refused it.").arg(m_name);
        //: A message to the teacher after Print: printer %1 refused the job; %2 is the print
        //: server's own reason, as it gave it (often in English).
        return tr("The worksheet was not printed: the printer \"%1\" refused it: %2")
            .arg(m_name, reason);
    }

    QString Unreachable() const
    {
        if (m_server.local)
            //: A message to the teacher after Print: the print system (CUPS) of this computer
            //: cannot be reached.
            return tr("The worksheet was not printed: Pickwell cannot reach the print system on "
                      "this computer. Check that printing (CUPS) is running, then print again.");
        //: A message to the teacher after Print: %1 is the school's shared print server, as
        //: host:port.
        return tr("The worksheet was not printed: Pickwell cannot reach the print server \"%1\". "
                  "Check that the server is running and that the network reaches it, then print "
                  "again.")
            .arg(m_server.name);
    }

    QString NoAnswer() const
    {
        if (m_givenUp)
            return QString();
        if (m_server.local)
            //: A message to the teacher after Print: this computer's print system did not answer in
            //: time.
            return tr("The worksheet was not printed: the print system on this computer does not "
                      "answer. Check that printing (CUPS) is running, then print again.");
        //: A message to the teacher after Print: %1 is the shared print server, which did not
        //: answer in time.
        return tr("The worksheet was not printed: the print server \"%1\" does not answer. Check "
                  "that the server is running and that the network reaches it, then print "
                  "again.")
            .arg(m_server.name);
    }

    QString LostWhileSending() const
    {
        if (m_server.local)
            //: A message to the teacher after Print: this computer's print system stopped answering
            //: while the page was sent.
            return tr("The worksheet was not printed: the print system on this computer stopped "
                      "answering while the page was sent. Check that printing (CUPS) is "
                      "running, then print again.");
        //: A message to the teacher after Print: %1 is the shared print server; the connection
        //: broke while the page was sent.
        return tr("The worksheet was not printed: the connection to the print server \"%1\" "
                  "was lost while the page was sent. Print again in a moment.")
            .arg(m_server.name);
    }

    QString MayNotHavePrinted() const
    {
        if (m_givenUp)
            return QString();
        if (m_server.local)
            //: A message to the teacher after Print: the page went out whole, but no one can tell
            //: whether it arrived; %1 is the printer's name.
            return tr("The worksheet may not have printed: the print system on this computer "
                      "stopped answering just as the page had been sent. Look in the queue of "
                      "the printer \"%1\" before printing again, so that it does not print "
                      "twice.")
                .arg(m_name);
        //: A message to the teacher after Print: as before, at the shared print server %1; %2 is
        //: the printer's name.
        return tr("The worksheet may not have printed: the print server \"%1\" stopped "
                  "answering just as the page had been sent. Look in the queue of the printer "
                  "\"%2\" before printing again, so that it does not print twice.")
            .arg(m_server.name, m_name);
    }

    const CupsClient &m_cups = Cups();
    PageOnPaper m_page;
    Clock::time_point m_pressed;
    const CupsPrintJob::Hooks &m_hooks;
    const std::atomic<bool> &m_givenUp;
    Server m_server;
    Connection m_connection;
    cups_dest_t *m_dest = nullptr;
    QString m_name;
    QByteArray m_resource;
    QByteArray m_uri;
    QByteArray m_pdf;
};

} // namespace

CupsPrintJob::CupsPrintJob(Hooks hooks) : m_hooks(std::move(hooks)) {}

CupsPrintJob::~CupsPrintJob()
{
    m_givenUp = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool CupsPrintJob::Start(PageScript page, Done done)
{
    if (m_thread.joinable())
        return false;
    m_done = std::move(done);
    m_givenUp = false;
    const Clock::time_point pressed = Clock::now();
    m_thread = std::thread([this, page = std::move(page), pressed] {
        const QString problem = [&] {
            Handover handover(page, pressed, m_hooks, m_givenUp);
            return handover.Run();
        }();
        // Last: the window's thread joins this one as soon as the answer is there.
        QMetaObject::invokeMethod(
            &m_context, [this, problem] { Landed(problem); }, Qt::QueuedConnection);
    });
    return true;
}

void CupsPrintJob::Landed(const QString &problem)
{
    m_thread.join();
    // Told last: the message may wait for the pupil, and a Print meanwhile starts afresh.
    std::exchange(m_done, Done())(problem);
}
