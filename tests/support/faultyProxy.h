// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// A TCP proxy between the program and a print server that passes every byte on, until it is
// armed: then, the next time a connection reaches a given point, it breaks that connection in a
// given way, once, as a network or a server that gives out does. The other connections, and the
// ones after, go on passing. It may also make every round trip slower, as a far or busy link
// does: each piece of data is passed on half that time after it came, either way.
class FaultyProxy
{
public:
    // Where on its way a connection breaks.
    enum class When
    {
        PageStarts,   // as the page (a PDF) begins to go to the server
        PageSent,     // once the request with the whole page has gone: the answer breaks
        TlsHandshake, // as the client begins its encryption's handshake
    };
    enum class Fault
    {
        Cut,    // both sides closed
        Stall,  // nothing more passed either way; what comes is read and dropped
        Freeze, // nothing more read from either side, so that their sends fill up and block
    };

    // Listens on host (an IPv4 address) at a port of its own, for the server at target.
    FaultyProxy(const QByteArray &host, const QByteArray &targetHost, int targetPort);
    ~FaultyProxy();
    FaultyProxy(const FaultyProxy &) = delete;
    FaultyProxy &operator=(const FaultyProxy &) = delete;

    bool Listening() const { return m_listener >= 0; }
    int Port() const { return m_port; }
    // "host:port", as CUPS_SERVER names a server.
    QByteArray Address() const;

    void Arm(When when, Fault fault);
    // Every round trip takes this long from now on.
    void Slow(std::chrono::milliseconds roundTrip);
    // Whether the armed fault has struck.
    bool Struck() const { return m_struck; }
    // Disarms it and closes every connection it broke.
    void Heal();

private:
    struct Pair
    {
        int client = -1;
        int server = -1;
        bool broken = false;
        bool frozen = false;
        bool answerStalled = false; // the page went through; the answer is dropped
        bool pageEnding = false;    // the page's end went through; its request's end is next
        QByteArray recent;          // the last bytes from the client, for a mark split in two
        // What is on its way, each piece with when it arrives; and whether either side ended,
        // to be passed on once what it sent before has arrived.
        struct Piece
        {
            std::chrono::steady_clock::time_point due;
            QByteArray data;
        };
        std::deque<Piece> toServer;
        std::deque<Piece> toClient;
        bool clientEnded = false;
        bool serverEnded = false;
    };

    void Run();
    void Accept();
    // False once the pair is closed.
    bool FromClient(Pair &pair);
    bool FromServer(Pair &pair);
    void Strike(Pair &pair, bool pageSent);
    // Sends on what is due on the slowed link; false once the pair is closed.
    bool Deliver(Pair &pair);
    // Sends now, or queues for later on a slowed link.
    bool Pass(Pair &pair, bool toServer, const char *data, qsizetype length);
    static void Close(Pair &pair);

    QByteArray m_host;
    QByteArray m_targetHost;
    int m_targetPort;
    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};

    std::mutex m_mutex;
    bool m_armed = false;
    When m_when = When::PageStarts;
    Fault m_fault = Fault::Cut;
    bool m_heal = false;
    std::atomic<std::chrono::milliseconds::rep> m_roundTrip = 0;
    std::atomic<bool> m_struck = false;
    std::atomic<bool> m_stop = false;
    std::vector<Pair> m_pairs;
    std::thread m_thread;
};
