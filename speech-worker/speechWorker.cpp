// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pickwell-speak: speaks the window's words through the desktop's speech service
// (speech-dispatcher), in a process of its own that the window never waits for. It talks to the
// service in the service's own protocol without ever waiting on it, so that it goes on reading
// the window's lines while the service hangs, and drops what could not be said in time; it
// cancels only its own speech, never another client's (a screen reader's); and it starts the
// service again where it goes. It links no Qt: it reads lines and writes lines, and stays small.
//
// Usage: pickwell-speak LANGUAGE (a catalogue's name with its region: "de_DE", "pt_BR", "zh_CN")
// What it reads and writes is in speechProtocol.h.

#include "speech-worker/speechProtocol.h"
#include "speech-worker/ssipConnection.h"
#include "speech-worker/voiceChoice.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// How long a lost service is given before it is tried again.
constexpr long long TryAgainAfter = 1500;
// How often the worker looks at the clock while something is under way.
constexpr int LookEvery = 100;

// A line to the window, at once.
void Tell(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class Worker
{
public:
    explicit Worker(std::string catalogue) : m_catalogue(std::move(catalogue)) {}

    int Run();

private:
    enum class Kind
    {
        Say,
        Then,
        InPassing
    };
    struct Text
    {
        std::string words;
        Kind kind;
        long long asked;
        unsigned serial;
    };
    struct Voice
    {
        std::string module;
        ServiceVoice voice;
    };
    // What the service says now: the text, its number at the service once it is queued there,
    // and whether it has begun.
    struct Current
    {
        Text text;
        unsigned long message = 0;
        bool began = false;
        long long beginBy = 0;
    };

    // Finding a voice: the modules the service has, and the voices of each, until one reads the
    // language.
    void Choose();
    void TryModules(std::vector<std::string> modules);
    // The voice chosen, set on the connection; ready once the service has taken it all.
    void Configure();
    void Lost();
    void Reconnect();

    void Take(const std::string &line);
    void Interrupt();
    void Next();
    bool Stale(const Text &text) const;
    void Heard(SsipConnection::Event event, unsigned long message);
    void LookAtTheClock();

    std::string m_catalogue;
    SsipConnection m_service;
    std::optional<Voice> m_voice;
    // Whether the window was last told that the voice can speak.
    bool m_toldReady = false;
    bool m_configured = false;
    long long m_tryAgainAt = -1;

    std::deque<Text> m_waiting;
    std::optional<Current> m_current;
    // Since when nothing of the worker's has been said or waited to be said at the service: the
    // turn of a text that waits comes no earlier.
    long long m_freeSince = 0;
    unsigned m_serial = 0;
    bool m_done = false;
};

int Worker::Run()
{
    if (!m_service.Open()) {
        // Nothing changes for the pupil; whoever started the program is told why, once.
        std::fprintf(stderr, "pickwell: the words are not spoken: the speech service "
                             "(speech-dispatcher) cannot be reached or started.\n");
        Tell(speechProtocol::None);
        return 0;
    }
    Choose();
    // The window's lines, read into what room is left after a line not yet ended: one is
    // never longer than this (its text is cut at 500 characters).
    char heard[4096];
    std::size_t have = 0;
    while (!m_done) {
        const bool underWay = m_current || !m_waiting.empty() || m_service.Waiting() ||
                              m_tryAgainAt >= 0 || !m_toldReady;
        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {m_service.Socket(), POLLIN, 0}};
        const int count = m_service.IsOpen() ? 2 : 1;
        if (::poll(watched, nfds_t(count), underWay ? LookEvery : -1) < 0 && errno != EINTR)
            return 1;
        if (count == 2 && watched[1].revents) {
            if (!m_service.Read([this](SsipConnection::Event event, unsigned long message) {
                    Heard(event, message);
                }))
                Lost();
        }
        if (watched[0].revents) {
            const ssize_t got = ::read(STDIN_FILENO, heard + have, sizeof heard - have);
            if (got < 0 && errno == EINTR)
                continue;
            // The window is gone, or no longer wants speech: what is still said of its words
            // stops, and only that.
            if (got <= 0) {
                if (m_current)
                    m_service.Send({"CANCEL SELF", {}, {}});
                return 0;
            }
            have += std::size_t(got);
            std::size_t start = 0;
            for (const char *end; (end = static_cast<const char *>(
                                       std::memchr(heard + start, '\n', have - start)));) {
                Take(std::string(heard + start, std::size_t(end - (heard + start))));
                start = std::size_t(end - heard) + 1;
            }
            std::memmove(heard, heard + start, have - start);
            have -= start;
            // A line longer than any the window writes is no line of the window's.
            if (have == sizeof heard)
                have = 0;
        }
        LookAtTheClock();
    }
    return 0;
}

void Worker::Choose()
{
    m_service.Send({"SET SELF CLIENT_NAME pickwell:pickwell:words", {}, {}});
    m_service.Send({"SET SELF NOTIFICATION ALL ON", {}, {}});
    // The service's own choice first, then every other module it has.
    auto modules = std::make_shared<std::vector<std::string>>();
    m_service.Send({"GET OUTPUT_MODULE",
                    [modules](std::string_view line) { modules->emplace_back(line); },
                    {}});
    m_service.Send({"LIST OUTPUT_MODULES",
                    [modules](std::string_view line) {
                        if (std::find(modules->begin(), modules->end(), line) == modules->end())
                            modules->emplace_back(line);
                    },
                    [this, modules](int, std::string_view) { TryModules(*modules); }});
}

void Worker::TryModules(std::vector<std::string> modules)
{
    std::erase_if(modules, [this](const std::string &module) {
        return module == "dummy" || !ReadsLanguage(module, m_catalogue);
    });
    if (modules.empty()) {
        std::fprintf(stderr, "pickwell: the words are not spoken: the speech service has no "
                             "voice that reads the pupil's language.\n");
        Tell(speechProtocol::None);
        m_done = true;
        return;
    }
    const std::string module = modules.front();
    modules.erase(modules.begin());
    // Only the plain voices are kept: each comes again with every variant of it, thousands in
    // all.
    auto voices = std::make_shared<std::vector<ServiceVoice>>();
    m_service.Send({"SET SELF OUTPUT_MODULE " + module, {}, {}});
    m_service.Send(
        {"LIST SYNTHESIS_VOICES",
         [voices](std::string_view line) {
             const std::size_t first = line.find('\t');
             const std::size_t second = line.find('\t', first + 1);
             if (first == std::string_view::npos || second == std::string_view::npos)
                 return;
             // "name<TAB>language<TAB>variant"; a variant of a voice is named after both
             // ("English (America)+Andy").
             const std::string_view name = line.substr(0, first);
             const std::string_view variant = line.substr(second + 1);
             if (name.ends_with(std::string("+").append(variant)))
                 return;
             voices->push_back(
                 {std::string(name), std::string(line.substr(first + 1, second - first - 1))});
         },
         [this, voices, module, modules](int, std::string_view) {
             if (const std::optional<ServiceVoice> voice = ChooseVoice(m_catalogue, *voices)) {
                 m_voice = Voice{module, *voice};
                 Configure();
             } else {
                 TryModules(modules);
             }
         }});
}

void Worker::Configure()
{
    m_configured = false;
    m_service.Send({"SET SELF OUTPUT_MODULE " + m_voice->module, {}, {}});
    m_service.Send({"SET SELF LANGUAGE " + LanguageTag(m_voice->voice), {}, {}});
    m_service.Send(
        {"SET SELF SYNTHESIS_VOICE " + m_voice->voice.name, {}, [this](int, std::string_view) {
             m_configured = true;
             m_freeSince = SteadyMilliseconds();
             Tell(std::string(speechProtocol::Ready) + '\t' + m_voice->module + '\t' +
                  m_voice->voice.name + '\t' + m_voice->voice.language);
             m_toldReady = true;
             Next();
         }});
}

void Worker::Lost()
{
    m_current.reset();
    m_configured = false;
    if (!m_voice) {
        // Gone before a voice was found: as if there had been none.
        Tell(speechProtocol::None);
        m_done = true;
        return;
    }
    if (m_toldReady)
        Tell(speechProtocol::Off);
    m_toldReady = false;
    m_tryAgainAt = SteadyMilliseconds();
}

void Worker::Reconnect()
{
    // The client library starts the service again, as it started it at first.
    if (!m_service.Open()) {
        m_tryAgainAt = SteadyMilliseconds() + TryAgainAfter;
        return;
    }
    m_tryAgainAt = -1;
    m_service.Send({"SET SELF CLIENT_NAME pickwell:pickwell:words", {}, {}});
    m_service.Send({"SET SELF NOTIFICATION ALL ON", {}, {}});
    Configure();
}

void Worker::Take(const std::string &line)
{
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return;
    const std::string request = line.substr(0, first);
    Text text{line.substr(second + 1), Kind::Say,
              std::atoll(line.substr(first + 1, second - first - 1).c_str()), ++m_serial};
    if (request == speechProtocol::Say) {
        m_waiting.clear();
        Interrupt();
        m_waiting.push_back(std::move(text));
    } else if (request == speechProtocol::Then) {
        // Ahead of anything in passing that waits.
        text.kind = Kind::Then;
        const auto at = std::find_if(m_waiting.begin(), m_waiting.end(),
                                     [](const Text &each) { return each.kind == Kind::InPassing; });
        m_waiting.insert(at, std::move(text));
    } else if (request == speechProtocol::InPassing) {
        text.kind = Kind::InPassing;
        std::erase_if(m_waiting, [](const Text &each) { return each.kind == Kind::InPassing; });
        // What was said in passing, with nothing after it, gives way to this.
        if (m_current && m_current->text.kind == Kind::InPassing && m_waiting.empty())
            Interrupt();
        m_waiting.push_back(std::move(text));
    }
    // A text that waits behind what is being said: the service is asked something small, so
    // that one that hangs meanwhile is known to hang, and told so, while nothing else is asked.
    if (m_current && !m_service.Waiting())
        m_service.Send({"GET OUTPUT_MODULE", {}, {}});
    Next();
}

void Worker::Interrupt()
{
    if (!m_current)
        return;
    // This client's speech alone: a screen reader on the same service goes on.
    m_service.Send({"CANCEL SELF", {}, {}});
    m_current.reset();
    m_freeSince = SteadyMilliseconds();
}

bool Worker::Stale(const Text &text) const
{
    return SteadyMilliseconds() - std::max(text.asked, m_freeSince) > speechProtocol::FreshFor;
}

void Worker::Next()
{
    if (m_current || !m_configured || !m_service.IsOpen())
        return;
    while (!m_waiting.empty() && Stale(m_waiting.front()))
        m_waiting.pop_front();
    if (m_waiting.empty())
        return;
    m_current = Current{std::move(m_waiting.front())};
    m_waiting.pop_front();
    const unsigned serial = m_current->text.serial;
    m_service.Send({"SPEAK", {}, [this, serial](int code, std::string_view) {
                        if (code != 230)
                            return;
                        // The service asks for the text now. One whose turn came too long ago, the
                        // service having hung meanwhile, or that has been cut off since, is given
                        // as no text at all.
                        const bool still = m_current && m_current->text.serial == serial;
                        if (!still || Stale(m_current->text)) {
                            m_service.Send({".", {}, {}}, true);
                            if (still) {
                                m_current.reset();
                                Next();
                            }
                            return;
                        }
                        auto message = std::make_shared<unsigned long>(0);
                        m_service.Send({SsipConnection::Data(m_current->text.words),
                                        [message](std::string_view line) {
                                            *message = std::strtoul(std::string(line).c_str(),
                                                                    nullptr, 10);
                                        },
                                        [this, serial, message](int queued, std::string_view) {
                                            if (!m_current || m_current->text.serial != serial)
                                                return;
                                            if (queued != 225) {
                                                m_current.reset();
                                                Next();
                                                return;
                                            }
                                            m_current->message = *message;
                                            m_current->beginBy =
                                                SteadyMilliseconds() + speechProtocol::FreshFor;
                                        }},
                                       true);
                    }});
}

void Worker::Heard(SsipConnection::Event event, unsigned long message)
{
    if (!m_current || m_current->message != message)
        return;
    if (event == SsipConnection::Event::Began) {
        m_current->began = true;
        return;
    }
    m_current.reset();
    m_freeSince = SteadyMilliseconds();
    Next();
}

void Worker::LookAtTheClock()
{
    const long long now = SteadyMilliseconds();
    if (m_tryAgainAt >= 0 && now >= m_tryAgainAt)
        Reconnect();
    // A service that keeps an answer back this long cannot speak in time: the window shows the
    // voice off until it answers again.
    const bool hangs =
        m_service.Waiting() && now - m_service.WaitingSince() > speechProtocol::FreshFor;
    if (hangs && m_toldReady) {
        Tell(speechProtocol::Off);
        m_toldReady = false;
    } else if (!hangs && !m_toldReady && m_configured) {
        Tell(std::string(speechProtocol::Ready) + '\t' + m_voice->module + '\t' +
             m_voice->voice.name + '\t' + m_voice->voice.language);
        m_toldReady = true;
    }
    // A message the service took but never began (its synthesiser hangs) is not left to begin
    // late.
    if (m_current && m_current->message && !m_current->began && now > m_current->beginBy) {
        Interrupt();
        Next();
    }
    // Nothing waits forever for a turn that will not come in time.
    if (!m_current)
        Next();
}

} // namespace

int main(int argc, char *argv[])
{
    // The window comes first on a machine with few cores: the worker yields to it.
    ::setpriority(PRIO_PROCESS, 0, 10);
    // The service that the worker may start inherits its locale, and ends at once in one that
    // the machine does not have.
    if (!std::setlocale(LC_ALL, ""))
        ::setenv("LC_ALL", "C.UTF-8", 1);
    Worker worker(argc > 1 ? argv[1] : "en_US");
    return worker.Run();
}
