// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/faultyProxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

sockaddr_in SocketAddress(const QByteArray &host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, host.constData(), &address.sin_addr);
    return address;
}

bool SendAll(int fd, const char *data, qsizetype length)
{
    while (length > 0) {
        const ssize_t sent = ::send(fd, data, size_t(length), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        length -= sent;
    }
    return true;
}

// A TLS record of the handshake: content type 22, protocol version 3.x.
bool StartsTlsHandshake(const QByteArray &data)
{
    return data.size() >= 2 && data[0] == char(0x16) && data[1] == char(0x03);
}

} // namespace

FaultyProxy::FaultyProxy(const QByteArray &host, const QByteArray &targetHost, int targetPort)
    : m_host(host), m_targetHost(targetHost), m_targetPort(targetPort)
{
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = SocketAddress(host, 0);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 64) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Run(); });
}

FaultyProxy::~FaultyProxy()
{
    m_stop = true;
    if (m_wake[1] >= 0)
        (void)!::write(m_wake[1], "x", 1);
    if (m_thread.joinable())
        m_thread.join();
    for (Pair &pair : m_pairs)
        Close(pair);
    for (int fd : {m_listener, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

QByteArray FaultyProxy::Address() const
{
    return m_host + ':' + QByteArray::number(m_port);
}

void FaultyProxy::Arm(When when, Fault fault)
{
    const std::lock_guard lock(m_mutex);
    m_armed = true;
    m_when = when;
    m_fault = fault;
    m_struck = false;
}

void FaultyProxy::Slow(std::chrono::milliseconds roundTrip)
{
    m_roundTrip = roundTrip.count();
    (void)!::write(m_wake[1], "x", 1);
}

bool FaultyProxy::Pass(Pair &pair, bool toServer, const char *data, qsizetype length)
{
    const std::chrono::milliseconds half(m_roundTrip / 2);
    std::deque<Pair::Piece> &queue = toServer ? pair.toServer : pair.toClient;
    if (half.count() == 0 && queue.empty())
        return SendAll(toServer ? pair.server : pair.client, data, length);
    queue.push_back({std::chrono::steady_clock::now() + half, QByteArray(data, length)});
    return true;
}

bool FaultyProxy::Deliver(Pair &pair)
{
    const auto now = std::chrono::steady_clock::now();
    for (const bool toServer : {true, false}) {
        std::deque<Pair::Piece> &queue = toServer ? pair.toServer : pair.toClient;
        while (!queue.empty() && queue.front().due <= now) {
            const QByteArray data = queue.front().data;
            queue.pop_front();
            if (!SendAll(toServer ? pair.server : pair.client, data.constData(), data.size())) {
                Close(pair);
                return false;
            }
        }
    }
    // A side that ended is ended on the other once all it sent has gone.
    if ((pair.clientEnded && pair.toServer.empty()) ||
        (pair.serverEnded && pair.toClient.empty())) {
        Close(pair);
        return false;
    }
    return true;
}

void FaultyProxy::Heal()
{
    {
        const std::lock_guard lock(m_mutex);
        m_armed = false;
        m_heal = true;
    }
    (void)!::write(m_wake[1], "x", 1);
    // The proxy's thread closes the broken pairs before it waits again.
    for (int i = 0; i < 200; ++i) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_heal)
                return;
        }
        ::usleep(5000);
    }
}

void FaultyProxy::Run()
{
    while (!m_stop) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_heal) {
                for (Pair &pair : m_pairs)
                    if (pair.broken || pair.frozen || pair.answerStalled)
                        Close(pair);
                m_heal = false;
            }
        }
        std::erase_if(m_pairs, [](const Pair &pair) { return pair.client < 0; });

        std::vector<pollfd> fds{{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        int wait = 1000;
        const auto now = std::chrono::steady_clock::now();
        for (const Pair &pair : m_pairs) {
            const short events = pair.frozen ? short(0) : short(POLLIN);
            fds.push_back({pair.client, pair.clientEnded ? short(0) : events, 0});
            fds.push_back({pair.server, pair.serverEnded ? short(0) : events, 0});
            for (const auto *queue : {&pair.toServer, &pair.toClient})
                if (!queue->empty() && !pair.frozen)
                    wait = std::min<int>(
                        wait, int(std::max<std::chrono::steady_clock::duration::rep>(
                                  0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                         queue->front().due - now)
                                             .count() +
                                         1)));
        }
        if (::poll(fds.data(), fds.size(), wait) < 0 && errno != EINTR)
            return;
        if (fds[1].revents) {
            char drain[64];
            while (::read(m_wake[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[0].revents & POLLIN)
            Accept();
        // The pairs as they were polled; new ones wait for the next round.
        const std::size_t polled = (fds.size() - 2) / 2;
        for (std::size_t i = 0; i < polled && i < m_pairs.size(); ++i) {
            Pair &pair = m_pairs[i];
            if (pair.client < 0 || pair.frozen)
                continue;
            const short fromClient = fds[2 + 2 * i].revents;
            const short fromServer = fds[3 + 2 * i].revents;
            if ((fromClient & (POLLIN | POLLHUP | POLLERR)) && !FromClient(pair))
                continue;
            if ((fromServer & (POLLIN | POLLHUP | POLLERR)) && pair.client >= 0 &&
                !FromServer(pair))
                continue;
        }
        for (Pair &pair : m_pairs)
            if (pair.client >= 0 && !pair.frozen)
                Deliver(pair);
    }
}

void FaultyProxy::Accept()
{
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in target = SocketAddress(m_targetHost, m_targetPort);
    if (::connect(server, reinterpret_cast<sockaddr *>(&target), sizeof target) != 0) {
        ::close(server);
        ::close(client);
        return;
    }
    const int on = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Pair pair;
    pair.client = client;
    pair.server = server;
    m_pairs.push_back(pair);
}

bool FaultyProxy::FromClient(Pair &pair)
{
    char buffer[65536];
    const ssize_t got = ::recv(pair.client, buffer, sizeof buffer, 0);
    if (got <= 0) {
        pair.clientEnded = true;
        return Deliver(pair);
    }
    if (pair.broken)
        return true; // read and dropped
    const QByteArray data(buffer, got);
    const QByteArray seen = pair.recent + data;
    pair.recent = data.right(8);
    bool strike = false;
    bool pageSent = false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_armed && !m_struck) {
            switch (m_when) {
            case When::PageStarts:
                strike = seen.contains("%PDF-");
                break;
            case When::PageSent: {
                // The page's end, then the end of the request that carries it (its last,
                // empty chunk), which may come in a piece of its own.
                const qsizetype end = seen.indexOf("%%EOF");
                if (end >= 0)
                    pair.pageEnding = true;
                strike = pageSent = pair.pageEnding &&
                                    seen.indexOf("\r\n0\r\n\r\n", std::max<qsizetype>(end, 0)) >= 0;
                break;
            }
            case When::TlsHandshake:
                strike = StartsTlsHandshake(data);
                break;
            }
        }
    }
    if (pageSent && !Pass(pair, true, buffer, got)) {
        Close(pair);
        return false;
    }
    if (strike) {
        Strike(pair, pageSent);
        return pair.client >= 0;
    }
    if (!Pass(pair, true, buffer, got)) {
        Close(pair);
        return false;
    }
    return true;
}

bool FaultyProxy::FromServer(Pair &pair)
{
    char buffer[65536];
    const ssize_t got = ::recv(pair.server, buffer, sizeof buffer, 0);
    if (got <= 0) {
        pair.serverEnded = true;
        return Deliver(pair);
    }
    if (pair.broken || pair.answerStalled)
        return true;
    if (!Pass(pair, false, buffer, got)) {
        Close(pair);
        return false;
    }
    return true;
}

void FaultyProxy::Strike(Pair &pair, bool pageSent)
{
    Fault fault;
    {
        const std::lock_guard lock(m_mutex);
        fault = m_fault;
        m_struck = true;
    }
    switch (fault) {
    case Fault::Cut:
        Close(pair);
        break;
    case Fault::Stall:
        if (pageSent)
            pair.answerStalled = true;
        else
            pair.broken = true;
        break;
    case Fault::Freeze:
        pair.frozen = true;
        break;
    }
}

void FaultyProxy::Close(Pair &pair)
{
    if (pair.client >= 0)
        ::close(pair.client);
    if (pair.server >= 0)
        ::close(pair.server);
    pair.client = pair.server = -1;
    pair.toServer.clear();
    pair.toClient.clear();
}
