// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

// One connection to the desktop's speech service, spoken in its own protocol (SSIP) without ever
// waiting on it: the commands go one at a time, each answered in its turn, while the worker goes
// on reading the window's lines. The client library's calls wait for every answer, which a
// service that hangs never gives; it is only asked where the service is, and to start it.
class SsipConnection
{
public:
    // What the service said of one message: it began, it ended, or it was cancelled.
    enum class Event
    {
        Began,
        Ended,
        Cancelled
    };

    struct Command
    {
        // The command's line, without its line end; or the text of a message, which is sent as
        // the data that a SPEAK asked for.
        std::string line;
        // Each line of the answer's body ("250-espeak-ng" gives "espeak-ng"), as it comes.
        std::function<void(std::string_view)> onLine;
        // The answer's code (2xx is done, 3xx and 4xx refused) and its last line.
        std::function<void(int, std::string_view)> onAnswer;
    };

    SsipConnection() = default;
    SsipConnection(const SsipConnection &) = delete;
    SsipConnection &operator=(const SsipConnection &) = delete;
    ~SsipConnection();

    // Connects to the service where the desktop has it, starting it as the desktop's client
    // library does where none answers there and the user's set-up allows it.
    bool Open();
    void Close();
    bool IsOpen() const { return m_socket >= 0; }
    // What to wait on for the service's answers and events.
    int Socket() const { return m_socket; }

    // Sends the command once those before it are answered. A message's text goes as a command of
    // its own, sent first, from the answer to the SPEAK that asks for it (see Data).
    void Send(Command command, bool first = false);
    // The text of a message as the data of a SPEAK: its lines escaped, and the end mark after it.
    static std::string Data(std::string_view text);
    // Reads what the service has sent and hands it out. False once the service has gone.
    bool Read(const std::function<void(Event, unsigned long)> &onEvent);
    // Whether a command waits for its answer, and since when (steady clock, in milliseconds).
    bool Waiting() const { return m_sentAt >= 0; }
    long long WaitingSince() const { return m_sentAt; }

private:
    void SendNext();
    bool Write(const std::string &bytes);
    void TakeLine(std::string_view line, const std::function<void(Event, unsigned long)> &onEvent);

    int m_socket = -1;
    std::deque<Command> m_commands;
    // The command whose answer is awaited, at the front of m_commands, and when it went.
    long long m_sentAt = -1;
    std::string m_heard;
    // An event is told in three lines: the message, the client, and what became of it.
    unsigned long m_eventMessage = 0;
};

// Milliseconds of the steady clock, the same in the window and the worker.
long long SteadyMilliseconds();
