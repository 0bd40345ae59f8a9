// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pickwell-print: one page to the default printer, in plain blocking calls of the CUPS client
// library, one after the other. It may block anywhere (a name server that never answers, a
// server that hangs, a handshake that stalls): the window that started it kills it at its
// deadline, which ends every wait at once. What it says is in workerProtocol.h.
//
// A slow link costs a round trip for every request, so it asks what it can in one: the default
// printer with its state and paper together, the page in the request that makes the job, and
// then only the job's state, until the job has printed, the printer says why it does not, or the
// time is up.

#include "print-worker/workerProtocol.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <strings.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace protocol = workerProtocol;
using Kind = protocol::Kind;
using Clock = std::chrono::steady_clock;

// A print server that is restarting refuses connections for a moment: it is tried again for
// this long before it counts as unreachable.
constexpr std::chrono::seconds RestartPatience{2};
constexpr std::chrono::milliseconds RetryAfter{50};
// What is kept of the window's deadline for asking whether a page whose answer did not come
// arrived: this, or a quarter of a short deadline.
constexpr std::chrono::milliseconds AskWithin{1500};
// The outcome is said this long before the window's deadline, so that it is heard.
constexpr std::chrono::milliseconds SayBefore{300};
// How often the job is asked after; and how long the printer must go on reporting a fault
// before it is told: a reason left over from the last job goes once the printer is reached.
constexpr std::chrono::milliseconds FollowEvery{250};
constexpr std::chrono::milliseconds FaultStays{1000};

// The least paper the sheet fits: four print zones of 1.5 inches, and the sixteen lines, within
// margins of a quarter inch. In hundredths of a millimetre.
constexpr int LeastWidth = 16510;
constexpr int LeastLength = 16510;

// No one is ever asked for a password: there is no one at this process's end. A server that
// wants one is told as such instead.
const char *NeverAsk(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// A field as it goes on a line: tabs and line ends would split it, and a line has a length.
std::string Field(const char *text)
{
    std::string field = text ? text : "";
    for (char &c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    field.resize(std::min<size_t>(field.size(), protocol::LongestLine / 4));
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
    Say(protocol::Outcome, {protocol::KindNames[int(kind)], Field(reason)});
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

// The server as a teacher looks for it: "host:port" where the port is not IPP's own. Says it,
// and returns it.
std::string SayServer(bool &local)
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
    // The print system of this computer where it always is: its socket, or its own port.
    const bool usual =
        local && (shown == "/run/cups/cups.sock" || shown == "/var/run/cups/cups.sock" ||
                  shown == "localhost" || shown == "localhost:631");
    Say(protocol::Server, {Field(shown.c_str()), local ? "1" : "0", usual ? "1" : "0"});
    return shown;
}

struct CloseHttp
{
    void operator()(http_t *http) const { httpClose(http); }
};
struct FreeAnswer
{
    void operator()(ipp_t *answer) const { ippDelete(answer); }
};
using Connection = std::unique_ptr<http_t, CloseHttp>;
using Answer = std::unique_ptr<ipp_t, FreeAnswer>;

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

// As the client's configuration says (client.conf's Encryption, CUPS_ENCRYPTION), as every
// CUPS client does: by default only where the server asks for it, which the client library then
// does by itself. False where encryption is required here and the server cannot give it.
bool Encrypt(http_t *http)
{
    const http_encryption_t wanted = cupsEncryption();
    // A local socket carries nothing off this computer, whatever is asked.
    if (cupsServer()[0] == '/' || wanted == HTTP_ENCRYPTION_IF_REQUESTED)
        return true;
    if (wanted == HTTP_ENCRYPTION_NEVER) {
        httpEncryption(http, HTTP_ENCRYPTION_NEVER);
        return true;
    }
    return httpEncryption(http, HTTP_ENCRYPTION_REQUIRED) == 0;
}

bool NeedsPassword()
{
    return cupsLastError() == IPP_STATUS_ERROR_NOT_AUTHENTICATED;
}

// A request sent, its answer read; null when the server did not answer it as a print server.
Answer Ask(http_t *http, ipp_t *request)
{
    Answer answer(cupsDoRequest(http, request, "/"));
    if (answer && httpGetStatus(http) == HTTP_STATUS_ERROR)
        answer.reset();
    return answer;
}

void AskFor(ipp_t *request, std::initializer_list<const char *> attributes)
{
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(attributes.size()), nullptr, std::data(attributes));
}

int Number(ipp_t *collection, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? ippGetInteger(attribute, 0) : -1;
}

const char *Text(ipp_t *answer, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(answer, name, IPP_TAG_ZERO);
    return attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
}

// Where the default printer is named on this computer, as the client library looks: the
// environment, then the lpoptions files, the user's over the system's; else the server says.
struct Default
{
    std::string name;
    std::string instance;
    std::string where; // LPDEST, PRINTER or the file; empty for the server's own default
    std::vector<std::string> files;
};

// "Default NAME[/INSTANCE]" in an lpoptions file, or "Dest NAME[/INSTANCE] OPTIONS"; the first
// word of the line, its destination, and what follows.
struct OptionsLine
{
    std::string kind;
    std::string name;
    std::string instance;
    std::string options;
};

std::vector<OptionsLine> ReadOptionsFile(const std::string &file)
{
    std::vector<OptionsLine> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        std::istringstream words(text);
        OptionsLine line;
        std::string destination;
        if (!(words >> line.kind >> destination))
            continue;
        if (strcasecmp(line.kind.c_str(), "Default") != 0 &&
            strcasecmp(line.kind.c_str(), "Dest") != 0)
            continue;
        const size_t slash = destination.find('/');
        line.name = destination.substr(0, slash);
        if (slash != std::string::npos)
            line.instance = destination.substr(slash + 1);
        std::getline(words, line.options);
        lines.push_back(line);
    }
    return lines;
}

Default Locate()
{
    Default found;
    const char *home = std::getenv("HOME");
    const char *serverRoot = std::getenv("CUPS_SERVERROOT");
    found.files.push_back(std::string(serverRoot ? serverRoot : "/etc/cups") + "/lpoptions");
    if (home)
        found.files.push_back(std::string(home) + "/.cups/lpoptions");
    auto named = [&found](const std::string &destination, const std::string &where) {
        const size_t slash = destination.find('/');
        found.name = destination.substr(0, slash);
        found.instance = slash == std::string::npos ? "" : destination.substr(slash + 1);
        found.where = where;
    };
    const char *printer = std::getenv("PRINTER");
    if (const char *lpdest = std::getenv("LPDEST"); lpdest && *lpdest)
        named(lpdest, "LPDEST");
    else if (printer && *printer && std::strcmp(printer, "lp") != 0)
        named(printer, "PRINTER");
    else
        for (const std::string &file : found.files)
            for (const OptionsLine &line : ReadOptionsFile(file))
                if (strcasecmp(line.kind.c_str(), "Default") == 0)
                    named(line.instance.empty() ? line.name : line.name + '/' + line.instance,
                          file);
    return found;
}

// The options saved on this computer for the printer and its instance (lpoptions), the user's
// over the system's; the caller frees them.
int SavedOptions(const Default &dest, cups_option_t **options)
{
    int count = 0;
    *options = nullptr;
    for (const std::string &file : dest.files)
        for (const OptionsLine &line : ReadOptionsFile(file))
            if (line.name == dest.name && line.instance == dest.instance)
                count = cupsParseOptions(line.options.c_str(), count, options);
    return count;
}

// The paper the page goes on, in hundredths of a millimetre, and its margins; its PWG name
// where it is not the printer's default, so that the job asks for it.
struct Paper
{
    int width = -1;
    int length = -1;
    int margins[4] = {-1, -1, -1, -1}; // left, top, right, bottom
    std::string asked;
};

bool Holds(int width, int length)
{
    return width >= LeastWidth && length >= LeastLength;
}

// The printer's default paper, or the one the saved options ask for; where that cannot hold
// the sheet, A4 or Letter among the papers the printer takes.
Paper ChoosePaper(ipp_t *printer, int count, cups_option_t *options)
{
    Paper paper;
    ipp_attribute_t *media =
        ippFindAttribute(printer, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
    ipp_t *col = media ? ippGetCollection(media, 0) : nullptr;
    ipp_attribute_t *sizeAttribute =
        col ? ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t *size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    if (size) {
        paper.width = Number(size, "x-dimension");
        paper.length = Number(size, "y-dimension");
        const char *margins[] = {"media-left-margin", "media-top-margin", "media-right-margin",
                                 "media-bottom-margin"};
        for (int i = 0; i < 4; ++i)
            paper.margins[i] = Number(col, margins[i]);
    }
    std::string defaultName = Text(printer, "media-default") ? Text(printer, "media-default") : "";
    const char *saved = cupsGetOption("media", count, options);
    if (!saved)
        saved = cupsGetOption("PageSize", count, options);
    if (saved) {
        pwg_media_t *asked = pwgMediaForPWG(saved);
        if (!asked)
            asked = pwgMediaForLegacy(saved);
        if (!asked)
            asked = pwgMediaForPPD(saved);
        if (asked) {
            paper.width = asked->width;
            paper.length = asked->length;
            defaultName = asked->pwg;
        }
    }
    if (paper.width <= 0 || Holds(paper.width, paper.length))
        return paper;
    ipp_attribute_t *supported = ippFindAttribute(printer, "media-supported", IPP_TAG_ZERO);
    auto takes = [supported](const char *name) {
        return supported && ippContainsString(supported, name);
    };
    // Letter first where the printer's own paper is of that family.
    const bool american = defaultName.rfind("na_", 0) == 0;
    const char *first = american ? "na_letter_8.5x11in" : "iso_a4_210x297mm";
    const char *second = american ? "iso_a4_210x297mm" : "na_letter_8.5x11in";
    const char *chosen = takes(first) ? first : takes(second) ? second : first;
    const pwg_media_t *fits = pwgMediaForPWG(chosen);
    paper.width = fits->width;
    paper.length = fits->length;
    paper.asked = chosen;
    return paper;
}

void SayPaper(const Paper &paper)
{
    if (paper.width <= 0 || paper.length <= 0) {
        Say(protocol::Paper);
        return;
    }
    Say(protocol::Paper, {std::to_string(paper.width), std::to_string(paper.length),
                          std::to_string(paper.margins[0]), std::to_string(paper.margins[1]),
                          std::to_string(paper.margins[2]), std::to_string(paper.margins[3])});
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
    AskFor(request, {"job-id", "job-state", "document-name-supplied"});
    const Answer answer = Ask(http, request);
    if (!answer || Failed(cupsLastError()))
        return Found::Unknown;
    Found found = Found::None;
    int state = 0;
    bool ours = false;
    // One group of attributes for each job, in turn.
    auto close = [&] {
        if (ours)
            found = state >= IPP_JSTATE_CANCELED && state != IPP_JSTATE_COMPLETED ? Found::None
                                                                                  : Found::Whole;
        ours = false;
        state = 0;
    };
    for (ipp_attribute_t *a = ippFirstAttribute(answer.get()); a;
         a = ippNextAttribute(answer.get())) {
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
    return found;
}

// Why the printer keeps a job from printing, as the server reports it for the job being
// printed (job-printer-state-…) or for the printer (printer-state-…): where a device cannot be
// reached at all, the words the server's backends use for it (asked in English for that); else
// the printer's state reasons, whatever their severity (the server passes a printer's errors
// on as warnings). Null while nothing is wrong.
const char *FaultOf(ipp_t *answer, const char *reasonsName, const char *messageName)
{
    static const std::pair<const char *, const char *> reasons[] = {
        {"media-empty", protocol::fault::NoPaper},
        {"media-needed", protocol::fault::NoPaper},
        {"input-tray-missing", protocol::fault::NoPaper},
        {"media-jam", protocol::fault::Jam},
        {"jam", protocol::fault::Jam},
        {"door-open", protocol::fault::Open},
        {"cover-open", protocol::fault::Open},
        {"interlock-open", protocol::fault::Open},
        {"toner-empty", protocol::fault::NoToner},
        {"marker-supply-empty", protocol::fault::NoToner},
        {"offline", protocol::fault::Offline},
        {"shutdown", protocol::fault::Offline},
        {"paused", protocol::fault::Paused},
        {"printer-stopped", protocol::fault::Paused},
    };
    // A device not reached first: the reasons it reported when it last was may be stale.
    const char *message = Text(answer, messageName);
    for (const char *unreachable :
         {"may not exist", "is unreachable", "not responding", "Unable to locate printer",
          "not connected", "Waiting for printer to become available"})
        if (message && std::strstr(message, unreachable))
            return protocol::fault::Offline;
    if (ipp_attribute_t *list = ippFindAttribute(answer, reasonsName, IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(list); ++i) {
            const std::string reason = ippGetString(list, i, nullptr);
            for (const auto &[prefix, fault] : reasons) {
                const size_t length = std::strlen(prefix);
                if (reason.rfind(prefix, 0) == 0 &&
                    (reason.size() == length || reason[length] == '-'))
                    return fault;
            }
        }
    return nullptr;
}

// Why a job that the server holds does not print, if the printer says: for a job that waits
// its turn, from the printer, asked too.
const char *FaultOf(http_t *http, ipp_t *job)
{
    if (const char *fault = FaultOf(job, "job-printer-state-reasons", "job-printer-state-message"))
        return fault;
    ipp_attribute_t *state = ippFindAttribute(job, "job-state", IPP_TAG_ENUM);
    const char *printer = Text(job, "job-printer-uri");
    if (!state || ippGetInteger(state, 0) == IPP_JSTATE_PROCESSING || !printer)
        return nullptr;
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer);
    AskFor(request, {"printer-state", "printer-state-reasons", "printer-state-message"});
    const Answer answer = Ask(http, request);
    if (!answer || Failed(cupsLastError()))
        return nullptr;
    ipp_attribute_t *printerState = ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM);
    if (printerState && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED)
        return protocol::fault::Paused;
    return FaultOf(answer.get(), "printer-state-reasons", "printer-state-message");
}

// The server's backend still getting through to the printer, in its own words.
bool StillConnecting(ipp_t *job)
{
    const char *message = job ? Text(job, "job-printer-state-message") : nullptr;
    return message && (std::strstr(message, "Connecting to printer") ||
                       std::strstr(message, "Connected to printer"));
}

void AskAboutJob(ipp_t *request)
{
    AskFor(request, {"job-state", "job-state-reasons", "job-printer-state-reasons",
                     "job-printer-state-message", "job-printer-uri"});
}

// How a job that the server holds goes, asked until it has printed, the printer has gone on
// saying why it does not, or the outcome must be said.
int Follow(http_t *http, int id, const char *state, Clock::time_point sayBy,
           Clock::duration roundTrip)
{
    const char *fault = nullptr;
    Clock::time_point faultSince = Clock::now();
    Answer job;
    for (int jobState = state ? std::atoi(state) : IPP_JSTATE_PENDING;;) {
        if (jobState == IPP_JSTATE_COMPLETED) {
            Say(protocol::JobEnded);
            return End(Kind::Printed);
        }
        if (jobState >= IPP_JSTATE_CANCELED) {
            Say(protocol::JobEnded);
            return End(Kind::CanceledAtPrinter);
        }
        const char *now = job ? FaultOf(http, job.get()) : nullptr;
        // The same fault since when it was first seen.
        if (!now || !fault || std::strcmp(now, fault) != 0)
            faultSince = Clock::now();
        fault = now;
        const bool late = Clock::now() + FollowEvery + roundTrip >= sayBy;
        if (fault && (late || Clock::now() - faultSince >= FaultStays))
            return End(std::strcmp(fault, protocol::fault::Paused) == 0 ? Kind::WaitsStopped
                                                                        : Kind::WaitsAtPrinter,
                       fault);
        // Waiting in line, or printing: nothing to tell. But a printer that took the
        // connection and never the page, all this while, does not answer.
        if (late && jobState == IPP_JSTATE_PROCESSING && StillConnecting(job.get()))
            return End(Kind::WaitsAtPrinter, protocol::fault::Offline);
        if (late)
            return End(Kind::Printed);
        std::this_thread::sleep_for(FollowEvery);
        const Clock::time_point asked = Clock::now();
        ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/jobs/%d", id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        AskAboutJob(request);
        job = Ask(http, request);
        roundTrip = Clock::now() - asked;
        // The server has the page; a question it does not answer changes nothing of that.
        if (!job || Failed(cupsLastError()))
            return End(Kind::Printed);
        ipp_attribute_t *s = ippFindAttribute(job.get(), "job-state", IPP_TAG_ENUM);
        jobState = s ? ippGetInteger(s, 0) : IPP_JSTATE_PENDING;
    }
}

// This window's page before, where it may still wait: true, and the outcome said, while it
// does.
bool StillWaits(http_t *http, int id)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/jobs/%d", id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    AskAboutJob(request);
    const Answer job = Ask(http, request);
    if (!job || Failed(cupsLastError()))
        return false;
    ipp_attribute_t *state = ippFindAttribute(job.get(), "job-state", IPP_TAG_ENUM);
    if (!state || ippGetInteger(state, 0) >= IPP_JSTATE_CANCELED)
        return false;
    if (const char *printer = Text(job.get(), "job-printer-uri"))
        if (const char *name = std::strrchr(printer, '/'))
            Say(protocol::Printer, {Field(name + 1)});
    Say(protocol::Job, {std::to_string(id)});
    const char *fault = FaultOf(http, job.get());
    // Still getting through to the printer since the last press: it does not answer.
    if (!fault && ippGetInteger(state, 0) == IPP_JSTATE_PROCESSING && StillConnecting(job.get()))
        fault = protocol::fault::Offline;
    End(Kind::StillWaiting, fault);
    return true;
}

// The page in the request that makes the job (Print-Job), so that a job exists only once the
// server holds its whole page: one cut off on the way leaves nothing in the queue. The answer is
// waited for until shortly before the window's deadline; where it does not come, the server is
// asked on another connection whether it has the job. With the job made, it is followed.
int Send(http_t *http, const std::string &name, const std::string &uri, const Paper &paper,
         int count, cups_option_t *options, const std::vector<char> &page,
         Clock::time_point deadline, Clock::duration roundTrip)
{
    const std::string resource = "/printers/" + name;
    const std::string identity = Identity();
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    // What the printer's backend says of the job, in the words the server's backends use for a
    // device that cannot be reached.
    ipp_attribute_t *language =
        ippFindAttribute(request, "attributes-natural-language", IPP_TAG_LANGUAGE);
    if (language)
        ippSetString(request, &language, 0, "en");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Pickwell");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                 identity.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    // The school's settings for the printer and its instance go with the job, as with lp; the
    // queue's own defaults the server applies. The page adds only the paper it needs, where the
    // printer's own cannot hold it.
    cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    if (!paper.asked.empty()) {
        ippDeleteAttribute(request, ippFindAttribute(request, "media", IPP_TAG_ZERO));
        ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, paper.asked.c_str());
    }
    http_status_t status = cupsSendRequest(http, request, resource.c_str(), CUPS_LENGTH_VARIABLE);
    constexpr size_t Chunk = 64 * 1024;
    for (size_t at = 0; status == HTTP_STATUS_CONTINUE && at < page.size(); at += Chunk)
        status = cupsWriteRequestData(http, page.data() + at, std::min(Chunk, page.size() - at));
    const bool whole = status == HTTP_STATUS_CONTINUE;
    if (whole)
        Say(protocol::Sent);
    const auto ask = std::min<Clock::duration>(AskWithin, (deadline - Clock::now()) / 4);
    const double left = std::chrono::duration<double>(deadline - ask - Clock::now()).count();
    httpSetTimeout(http, std::max(left, 0.1), nullptr, nullptr);
    const Answer answer(cupsGetResponse(http, resource.c_str()));
    ippDelete(request);
    const bool answered = answer && httpGetStatus(http) != HTTP_STATUS_ERROR;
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
    const int id = Number(answer.get(), "job-id");
    if (id <= 0)
        return End(Kind::Printed);
    Say(protocol::Job, {std::to_string(id)});
    ipp_attribute_t *state = ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
    const std::string first = std::to_string(state ? ippGetInteger(state, 0) : IPP_JSTATE_PENDING);
    httpSetTimeout(http, 30, nullptr, nullptr);
    return Follow(http, id, first.c_str(), deadline - SayBefore, roundTrip);
}

// The default printer, asked with all that Print needs of it in one request; null, with the
// outcome said, where there is none to print on.
Answer LookUp(http_t *http, const Default &dest)
{
    ipp_t *request =
        ippNewRequest(dest.name.empty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES);
    if (!dest.name.empty()) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", dest.name.c_str());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    AskFor(request, {"printer-name", "printer-state", "printer-is-accepting-jobs",
                     "media-col-default", "media-default", "media-supported"});
    Answer answer(cupsDoRequest(http, request, "/"));
    const http_status_t status = httpGetStatus(http);
    if (NeedsPassword()) {
        End(Kind::NeedsPassword, Reason());
        return nullptr;
    }
    if (!answer && status == HTTP_STATUS_ERROR) {
        End(Kind::Unreachable);
        return nullptr;
    }
    // An address that answers, but not as a print server does: an IPP printer itself, which
    // knows no default printer, say, or has nothing where a print server's printers are.
    if (status == HTTP_STATUS_NOT_FOUND ||
        (status == HTTP_STATUS_OK &&
         (cupsLastError() == IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED ||
          (cupsLastError() == IPP_STATUS_ERROR_BAD_REQUEST && dest.name.empty())))) {
        End(Kind::NotAServer);
        return nullptr;
    }
    if (!answer || status != HTTP_STATUS_OK) {
        End(Kind::Refused, httpStatus(status));
        return nullptr;
    }
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        if (!dest.name.empty()) {
            const std::string named =
                dest.instance.empty() ? dest.name : dest.name + '/' + dest.instance;
            Say(protocol::Printer, {Field(named.c_str())});
            End(Kind::StaleDefault, dest.where.c_str());
            return nullptr;
        }
        // No default: whether there is any printer at all.
        ipp_t *any = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        ippAddInteger(any, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
        AskFor(any, {"printer-name"});
        const Answer printers = Ask(http, any);
        if (!printers || (Failed(cupsLastError()) && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND))
            End(Kind::Unreachable);
        else
            End(Text(printers.get(), "printer-name") ? Kind::NoDefault : Kind::NoPrinter);
        return nullptr;
    }
    if (Failed(cupsLastError())) {
        End(Kind::Refused, Reason());
        return nullptr;
    }
    return answer;
}

int Print(Clock::time_point deadline, int earlier, const std::string &earlierServer)
{
    cupsSetPasswordCB2(NeverAsk, nullptr);
    bool local = true;
    const std::string server = SayServer(local);
    const Connection connection = Connect();
    http_t *http = connection.get();
    if (!http)
        return End(Kind::Unreachable);
    if (!Encrypt(http))
        return End(Kind::CannotEncrypt, cupsLastErrorString());
    if (earlier > 0 && earlierServer == server && StillWaits(http, earlier))
        return 0;

    const Default dest = Locate();
    // One request's time: what each question about the job will cost.
    const Clock::time_point asked = Clock::now();
    const Answer printer = LookUp(http, dest);
    const Clock::duration roundTrip = Clock::now() - asked;
    if (!printer)
        return 0;
    const std::string name = dest.name.empty() && Text(printer.get(), "printer-name")
                                 ? Text(printer.get(), "printer-name")
                                 : dest.name;
    Say(protocol::Printer,
        {Field((dest.instance.empty() ? name : name + '/' + dest.instance).c_str())});
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.c_str());
    ipp_attribute_t *accepting =
        ippFindAttribute(printer.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    ipp_attribute_t *state = ippFindAttribute(printer.get(), "printer-state", IPP_TAG_ENUM);
    if (accepting && !ippGetBoolean(accepting, 0))
        return End(Kind::NotAccepting);
    if (state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED)
        return End(Kind::Stopped);
    Default named = dest;
    named.name = name;
    cups_option_t *options = nullptr;
    const int count = SavedOptions(named, &options);
    const Paper paper = ChoosePaper(printer.get(), count, options);
    SayPaper(paper);
    const std::vector<char> page = ReadPage();
    const int said = page.empty()
                         ? End(Kind::NotLaidOut)
                         : Send(http, name, uri, paper, count, options, page, deadline, roundTrip);
    cupsFreeOptions(count, options);
    return said;
}

} // namespace

// pickwell-print [MILLISECONDS [JOB SERVER]]: see workerProtocol.h.
int main(int argc, char *argv[])
{
    const long within = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 8000;
    const int earlier = argc > 3 ? std::atoi(argv[2]) : 0;
    return Print(Clock::now() + std::chrono::milliseconds(within > 0 ? within : 8000), earlier,
                 argc > 3 ? argv[3] : "");
}
