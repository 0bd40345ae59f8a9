// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pickwell-print: one page to the default printer, in plain blocking calls of the CUPS client
// library, one after the other. It may block anywhere (a name server that never answers, a
// server that hangs, a handshake that stalls): the window that started it kills it at its
// deadline, which ends every wait at once. What it says is in workerProtocol.h.

#include "print-worker/workerProtocol.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <strings.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace wp = workerProtocol;
using Kind = wp::Kind;
using Clock = std::chrono::steady_clock;

// A print server that is restarting refuses connections for a moment: it is tried again for
// this long before it counts as unreachable.
constexpr std::chrono::seconds RestartPatience{2};
constexpr std::chrono::milliseconds RetryAfter{50};
// What is kept of the window's deadline for asking whether a page whose answer did not come
// arrived: this, or a quarter of a short deadline.
constexpr std::chrono::milliseconds AskWithin{1500};

// No one is ever asked for a password: there is no one at this process's end. A server that
// wants one is told as such instead.
const char *NeverAsk(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// A field as it goes on a line: tabs and line ends would split it.
std::string Field(const char *text)
{
    std::string field = text ? text : "";
    for (char &c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

void Say(const char *tag, std::initializer_list<std::string> fields = {})
{
    std::string line = tag;
    for (const std::string &field : fields)
        line += '\t' + field;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

int End(Kind kind, const char *reason = nullptr)
{
    Say(wp::Outcome, {wp::KindNames[int(kind)], Field(reason)});
    return 0;
}

bool Failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

// The server's own words for the last answer, where it was an error.
const char *Reason()
{
    return Failed(cupsLastError()) ? cupsLastErrorString() : nullptr;
}

// This computer's own print system: a local socket or a loopback address.
bool IsLocal(const std::string &host)
{
    return host.empty() || host[0] == '/' || strcasecmp(host.c_str(), "localhost") == 0 ||
           host.rfind("127.", 0) == 0 || host == "::1";
}

// The server as a teacher looks for it: "host:port" where the port is not IPP's own.
void SayServer(bool &local)
{
    const std::string name = cupsServer();
    std::string host = name;
    if (!host.empty() && host[0] == '[')
        host = host.substr(1, host.find(']') - 1);
    else if (std::count(host.begin(), host.end(), ':') == 1)
        host = host.substr(0, host.find(':'));
    local = IsLocal(host);
    std::string shown = name;
    const bool hasPort =
        name.find(']') != std::string::npos || std::count(name.begin(), name.end(), ':') == 1;
    if (!host.empty() && host[0] != '/' && ippPort() != 631 && !hasPort)
        shown = (name.find(':') != std::string::npos ? '[' + name + ']' : name) + ':' +
                std::to_string(ippPort());
    Say(wp::Server, {Field(shown.c_str()), local ? "1" : "0"});
}

struct CloseHttp
{
    void operator()(http_t *http) const { httpClose(http); }
};
struct FreeDest
{
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};
using Connection = std::unique_ptr<http_t, CloseHttp>;

Connection Connect()
{
    const Clock::time_point giveUp = Clock::now() + RestartPatience;
    for (;;) {
        Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr));
        if (http || errno != ECONNREFUSED || Clock::now() >= giveUp)
            return http;
        std::this_thread::sleep_for(RetryAfter);
    }
}

// As the user's settings ask (client.conf, CUPS_ENCRYPTION); with a server that is not this
// computer wherever that server can, for the page carries a pupil's name, and plain where it
// cannot. False where encryption is required and the server cannot give it.
bool Encrypt(http_t *http, bool local)
{
    const http_encryption_t wanted = cupsEncryption();
    // A local socket carries nothing off this computer, whatever is asked.
    if (wanted == HTTP_ENCRYPTION_NEVER || (wanted == HTTP_ENCRYPTION_IF_REQUESTED && local) ||
        cupsServer()[0] == '/')
        return true;
    if (httpEncryption(http, HTTP_ENCRYPTION_REQUIRED) == 0)
        return true;
    if (wanted != HTTP_ENCRYPTION_IF_REQUESTED)
        return false;
    // Asked for no more than the server offers again (this only sets what the connection asks
    // for), and connected afresh, plain: a failed handshake leaves the socket unusable.
    httpEncryption(http, HTTP_ENCRYPTION_IF_REQUESTED);
    return httpReconnect2(http, 30000, nullptr) == 0;
}

bool NeedsPassword()
{
    return cupsLastError() == IPP_STATUS_ERROR_NOT_AUTHENTICATED;
}

// The printer's answer to these of its attributes alone; null when the server did not answer.
ipp_t *Ask(http_t *http, const std::string &uri, std::initializer_list<const char *> attributes)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(attributes.size()), nullptr, std::data(attributes));
    ipp_t *answer = cupsDoRequest(http, request, "/");
    if (answer && httpGetStatus(http) == HTTP_STATUS_ERROR) {
        ippDelete(answer);
        return nullptr;
    }
    return answer;
}

int Number(ipp_t *collection, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? ippGetInteger(attribute, 0) : -1;
}

// The printer's default paper, as the "paper" line says it; false when the server did not
// answer.
bool SayPaper(http_t *http, const std::string &uri)
{
    ipp_t *answer = Ask(http, uri, {"media-col-default"});
    if (!answer)
        return false;
    ipp_attribute_t *media =
        ippFindAttribute(answer, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
    ipp_t *col = media ? ippGetCollection(media, 0) : nullptr;
    ipp_attribute_t *sizeAttribute =
        col ? ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t *size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    const int width = size ? Number(size, "x-dimension") : -1;
    const int length = size ? Number(size, "y-dimension") : -1;
    if (width > 0 && length > 0)
        Say(wp::Paper, {std::to_string(width), std::to_string(length),
                        std::to_string(Number(col, "media-left-margin")),
                        std::to_string(Number(col, "media-top-margin")),
                        std::to_string(Number(col, "media-right-margin")),
                        std::to_string(Number(col, "media-bottom-margin"))});
    else
        Say(wp::Paper);
    ippDelete(answer);
    return true;
}

std::vector<char> ReadPage()
{
    std::vector<char> page;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got > 0)
            page.insert(page.end(), buffer, buffer + got);
        else if (got == 0 || errno != EINTR)
            return page;
    }
}

bool Stopped(http_t *http, const std::string &uri)
{
    ipp_t *answer = Ask(http, uri, {"printer-state"});
    ipp_attribute_t *state =
        answer ? ippFindAttribute(answer, "printer-state", IPP_TAG_ENUM) : nullptr;
    const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    ippDelete(answer);
    return stopped;
}

// The error the server gave for the request, as an outcome.
int Refusal()
{
    if (NeedsPassword())
        return End(Kind::NeedsPassword, Reason());
    const ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
        return End(Kind::Lost);
    return End(Kind::Refused, Reason());
}

// What this press's job is known by, alone of all the jobs at the server: others may print
// under the same user name from other machines.
std::string Identity()
{
    std::random_device device;
    char text[40];
    std::snprintf(text, sizeof text, "Pickwell %08x%08x", device(), device());
    return text;
}

enum class Found
{
    Whole,   // the server holds the job, with its page
    None,    // the server answered, and holds no such job, or one that ended without printing
    Unknown, // no answer
};

// The job of this identity, asked on a connection of its own: the one the page went on may be
// broken, or its answer lost.
Found Find(const std::string &uri, const std::string &identity)
{
    const Connection connection = Connect();
    http_t *http = connection.get();
    if (!http)
        return Found::Unknown;
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    static const char *const wanted[] = {"job-id", "job-state", "document-name-supplied"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                  wanted);
    ipp_t *answer = cupsDoRequest(http, request, "/");
    Found found = Found::Unknown;
    if (answer && httpGetStatus(http) != HTTP_STATUS_ERROR && !Failed(cupsLastError())) {
        found = Found::None;
        int state = 0;
        bool ours = false;
        // One group of attributes for each job, in turn.
        auto close = [&] {
            if (ours)
                found = state >= IPP_JSTATE_CANCELED && state != IPP_JSTATE_COMPLETED
                            ? Found::None
                            : Found::Whole;
            ours = false;
            state = 0;
        };
        for (ipp_attribute_t *a = ippFirstAttribute(answer); a; a = ippNextAttribute(answer)) {
            const char *name = ippGetName(a);
            if (!name) {
                close();
                continue;
            }
            if (std::strcmp(name, "job-state") == 0)
                state = ippGetInteger(a, 0);
            else if (std::strcmp(name, "document-name-supplied") == 0)
                ours = ours || identity == ippGetString(a, 0, nullptr);
        }
        close();
    }
    ippDelete(answer);
    return found;
}

// The page in the request that makes the job (Print-Job), so that a job exists only once the
// server holds its whole page: one cut off on the way leaves nothing in the queue. The answer is
// waited for until shortly before the window's deadline; where it does not come, the server is
// asked on another connection whether it has the job.
int Send(http_t *http, cups_dest_t *dest, const std::string &uri, const std::vector<char> &page,
         Clock::time_point deadline)
{
    const std::string resource = std::string("/printers/") + dest->name;
    const std::string identity = Identity();
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Pickwell");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                 identity.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    // In colour: a queue without a driver would print grey otherwise.
    ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "print-color-mode", nullptr, "color");
    http_status_t status = cupsSendRequest(http, request, resource.c_str(), CUPS_LENGTH_VARIABLE);
    constexpr size_t Chunk = 64 * 1024;
    for (size_t at = 0; status == HTTP_STATUS_CONTINUE && at < page.size(); at += Chunk)
        status = cupsWriteRequestData(http, page.data() + at, std::min(Chunk, page.size() - at));
    const bool whole = status == HTTP_STATUS_CONTINUE;
    if (whole)
        Say(wp::Sent);
    const auto ask = std::min<Clock::duration>(AskWithin, (deadline - Clock::now()) / 4);
    const double left = std::chrono::duration<double>(deadline - ask - Clock::now()).count();
    httpSetTimeout(http, std::max(left, 0.1), nullptr, nullptr);
    ipp_t *answer = cupsGetResponse(http, resource.c_str());
    ippDelete(request);
    const bool answered = answer && httpGetStatus(http) != HTTP_STATUS_ERROR;
    ippDelete(answer);
    if (answered && Failed(cupsLastError()))
        return Refusal();
    if (!answered && whole) {
        if (NeedsPassword())
            return Refusal();
        switch (Find(uri, identity)) {
        case Found::Whole:
            return End(Kind::Printed);
        case Found::None:
            return End(Kind::Lost);
        case Found::Unknown:
            return End(Kind::MayNotHavePrinted);
        }
    } else if (!answered) {
        return Reason() && httpGetStatus(http) != HTTP_STATUS_ERROR ? Refusal() : End(Kind::Lost);
    }
    // A printer stopped since the look-up still queues the job, which then waits.
    return End(Stopped(http, uri) ? Kind::WaitsStopped : Kind::Printed);
}

int Print(Clock::time_point deadline)
{
    cupsSetPasswordCB2(NeverAsk, nullptr);
    bool local = true;
    SayServer(local);
    const Connection connection = Connect();
    http_t *http = connection.get();
    if (!http)
        return End(Kind::Unreachable);
    if (!Encrypt(http, local))
        return End(Kind::CannotEncrypt, cupsLastErrorString());

    const std::unique_ptr<cups_dest_t, FreeDest> named(cupsGetNamedDest(http, nullptr, nullptr));
    cups_dest_t *dest = named.get();
    if (!dest) {
        if (NeedsPassword())
            return End(Kind::NeedsPassword, Reason());
        if (httpGetStatus(http) == HTTP_STATUS_ERROR ||
            cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
            return End(Kind::Unreachable);
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(http, &dests);
        cupsFreeDests(count, dests);
        if (httpGetStatus(http) == HTTP_STATUS_ERROR ||
            (Failed(cupsLastError()) && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND))
            return End(Kind::Unreachable);
        return End(count == 0 ? Kind::NoPrinter : Kind::NoDefault);
    }
    std::string name = dest->name;
    if (dest->instance)
        name += std::string("/") + dest->instance;
    Say(wp::Printer, {Field(name.c_str())});
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", dest->name);
    const char *accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
    if (accepting && std::strcmp(accepting, "true") != 0)
        return End(Kind::NotAccepting);
    if (state && std::strcmp(state, "5") == 0) // IPP printer-state "stopped"
        return End(Kind::Stopped);
    if (!SayPaper(http, uri))
        return End(Kind::Unreachable);
    const std::vector<char> page = ReadPage();
    if (page.empty())
        return End(Kind::NotLaidOut);
    return Send(http, dest, uri, page, deadline);
}

} // namespace

// pickwell-print [MILLISECONDS]: the time the window gives it, 8 s unless said.
int main(int argc, char *argv[])
{
    const long within = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 8000;
    return Print(Clock::now() + std::chrono::milliseconds(within > 0 ? within : 8000));
}
