// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech-worker/ssipConnection.h"

#include <libspeechd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int ConnectTo(const SPDConnectionAddress &address)
{
    int fd = -1;
    if (address.method == SPD_METHOD_UNIX_SOCKET && address.unix_socket_name) {
        sockaddr_un place{};
        place.sun_family = AF_UNIX;
        if (std::strlen(address.unix_socket_name) >= sizeof place.sun_path)
            return -1;
        std::strcpy(place.sun_path, address.unix_socket_name);
        // Without waiting: a service that hangs with its queue of connections full is one that
        // does not answer, not one to wait for.
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&place), sizeof place) != 0) {
            ::close(fd);
            fd = -1;
        }
    } else if (address.method == SPD_METHOD_INET_SOCKET && address.inet_socket_host) {
        addrinfo wanted{};
        wanted.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        const std::string port = std::to_string(address.inet_socket_port);
        if (::getaddrinfo(address.inet_socket_host, port.c_str(), &wanted, &found) != 0)
            return -1;
        for (const addrinfo *each = found; each && fd < 0; each = each->ai_next) {
            fd = ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
            if (fd >= 0 && ::connect(fd, each->ai_addr, each->ai_addrlen) != 0) {
                ::close(fd);
                fd = -1;
            }
        }
        ::freeaddrinfo(found);
    }
    // From now on nothing waits on the service.
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

} // namespace

long long SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SsipConnection::~SsipConnection()
{
    Close();
}

bool SsipConnection::Open()
{
    Close();
    char *error = nullptr;
    SPDConnectionAddress *address = spd_get_default_address(&error);
    std::free(error);
    if (!address)
        return false;
    m_socket = ConnectTo(*address);
    if (m_socket < 0) {
        // No service there yet: the client library starts one as it would for any client, where
        // the user's set-up allows it, and is done with it at once.
        char *failed = nullptr;
        if (SPDConnection *started =
                spd_open2("pickwell", "start", nullptr, SPD_MODE_SINGLE, address, 1, &failed))
            spd_close(started);
        std::free(failed);
        m_socket = ConnectTo(*address);
    }
    SPDConnectionAddress__free(address);
    return m_socket >= 0;
}

void SsipConnection::Close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_commands.clear();
    m_sentAt = -1;
    m_heard.clear();
}

std::string SsipConnection::Data(std::string_view text)
{
    // A line that starts with a full stop has it doubled, so that no line of the text reads as
    // the end mark; the text has no line breaks of its own.
    std::string data;
    if (text.starts_with('.'))
        data += '.';
    data += text;
    data += "\r\n.";
    return data;
}

void SsipConnection::Send(Command command, bool first)
{
    if (m_socket < 0)
        return;
    if (first)
        m_commands.push_front(std::move(command));
    else
        m_commands.push_back(std::move(command));
    SendNext();
}

void SsipConnection::SendNext()
{
    if (Waiting() || m_commands.empty() || m_socket < 0)
        return;
    if (!Write(m_commands.front().line + "\r\n")) {
        // Told as gone at the next read.
        ::shutdown(m_socket, SHUT_RDWR);
        return;
    }
    m_sentAt = SteadyMilliseconds();
}

bool SsipConnection::Write(const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t sent =
            ::send(m_socket, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        // One short command at a time never fills the socket's buffer: a full one is a service
        // that has stopped reading long ago.
        if (sent <= 0)
            return false;
        written += std::size_t(sent);
    }
    return true;
}

bool SsipConnection::Read(const std::function<void(Event, unsigned long)> &onEvent)
{
    if (m_socket < 0)
        return false;
    for (;;) {
        char chunk[4096];
        const ssize_t got = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (got <= 0) {
            Close();
            return false;
        }
        m_heard.append(chunk, std::size_t(got));
        std::size_t start = 0;
        for (std::size_t end; (end = m_heard.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            TakeLine(std::string_view(m_heard).substr(start, end - start), onEvent);
            // An answer's handler may have closed the connection.
            if (m_socket < 0)
                return false;
        }
        m_heard.erase(0, start);
    }
}

void SsipConnection::TakeLine(std::string_view line,
                              const std::function<void(Event, unsigned long)> &onEvent)
{
    if (line.size() < 4)
        return;
    const int code = std::atoi(std::string(line.substr(0, 3)).c_str());
    const bool last = line[3] == ' ';
    const std::string_view rest = line.substr(4);
    // Events come between answers, in the service's own time.
    if (code >= 700 && code < 800) {
        if (!last) {
            // The message's number first, then the client's, which is this one.
            if (m_eventMessage == 0)
                m_eventMessage = std::strtoul(std::string(rest).c_str(), nullptr, 10);
            return;
        }
        const unsigned long message = m_eventMessage;
        m_eventMessage = 0;
        if (code == 701)
            onEvent(Event::Began, message);
        else if (code == 702)
            onEvent(Event::Ended, message);
        else if (code == 703)
            onEvent(Event::Cancelled, message);
        return;
    }
    if (m_commands.empty())
        return;
    if (!last) {
        if (m_commands.front().onLine)
            m_commands.front().onLine(rest);
        return;
    }
    Command answered = std::move(m_commands.front());
    m_commands.pop_front();
    m_sentAt = -1;
    if (answered.onAnswer)
        answered.onAnswer(code, rest);
    SendNext();
}
