// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/sessionBus.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr char Variable[] = "DBUS_SESSION_BUS_ADDRESS";
// A local bus answers the first line of the handshake at once; this is far more than any takes.
constexpr int AnswerWithinMs = 500;
// An address no bus is at: connecting to it fails at once, and the library starts no bus either.
constexpr char NoBus[] = "unix:path=/dev/null";

// A bus reached through a local socket: its path, or its name in the abstract namespace.
struct Socket
{
    QByteArray name;
    bool abstract = false;
};

// The socket of the first way an address gives to its bus ("unix:path=/run/user/1000/bus",
// "unix:abstract=/tmp/dbus-x,guid=..."); none for another transport.
std::optional<Socket> SocketOf(const QByteArray &address)
{
    const QByteArray first = address.split(';').front();
    if (!first.startsWith("unix:"))
        return std::nullopt;
    for (const QByteArray &pair : first.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = pair.left(equals);
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
        if (key == "path")
            return Socket{value, false};
        if (key == "abstract")
            return Socket{value, true};
    }
    return std::nullopt;
}

enum class Bus
{
    Answers,
    Silent,
    Absent
};

// Opens the handshake as every client does (a zero byte, then a request for the ways to
// authenticate), and waits for the first answer within the bound.
Bus Ask(const Socket &socket)
{
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const std::size_t offset = socket.abstract ? 1 : 0;
    if (socket.name.isEmpty() || offset + std::size_t(socket.name.size()) >= sizeof where.sun_path)
        return Bus::Answers; // Not one to look at: left to the library.
    std::memcpy(where.sun_path + offset, socket.name.constData(), std::size_t(socket.name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset +
                                  std::size_t(socket.name.size()) + (socket.abstract ? 0 : 1));
    const int link = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (link < 0)
        return Bus::Answers;
    Bus found = Bus::Silent;
    if (::connect(link, reinterpret_cast<const sockaddr *>(&where), length) != 0) {
        // A bus that takes no more connections is as silent as one that takes them and says
        // nothing.
        found = errno == EAGAIN ? Bus::Silent : Bus::Absent;
    } else {
        static constexpr char Opening[] = "\0AUTH\r\n";
        if (::send(link, Opening, sizeof Opening - 1, MSG_NOSIGNAL) != sizeof Opening - 1) {
            found = Bus::Absent;
        } else {
            const QDeadlineTimer deadline(AnswerWithinMs);
            pollfd answer{link, POLLIN, 0};
            int ready = 0;
            while ((ready = ::poll(&answer, 1, int(deadline.remainingTime()))) < 0 &&
                   errno == EINTR) {
            }
            char reply[64];
            if (ready > 0)
                found = ::recv(link, reply, sizeof reply, 0) > 0 ? Bus::Answers : Bus::Absent;
        }
    }
    ::close(link);
    return found;
}

// Where the D-Bus library finds the bus when no address is given: the user's own bus in the
// runtime folder, else one started for this display before (dbus-launch keeps its address in the
// home folder); empty where there is none, and the library would start one.
QByteArray FoundAddress()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat user
    {
    };
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &user) == 0 &&
        S_ISSOCK(user.st_mode))
        return "unix:path=" + runtime + "/bus";
    // ":0", ":0.0" or "localhost:10.0": the display's number names the file.
    QByteArray display = qgetenv("DISPLAY");
    if (display.startsWith("localhost:"))
        display = display.mid(9);
    if (!display.startsWith(':'))
        return {};
    const QByteArray number = display.mid(1).split('.').front();
    QByteArray machine;
    for (const char *file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile id(QString::fromLatin1(file));
        if (id.open(QIODevice::ReadOnly) && !(machine = id.readLine().trimmed()).isEmpty())
            break;
    }
    if (machine.isEmpty() || number.isEmpty())
        return {};
    QFile launched(
        QDir::home().filePath(QStringLiteral(".dbus/session-bus/%1-%2")
                                  .arg(QString::fromLatin1(machine), QString::fromLatin1(number))));
    if (!launched.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : launched.readAll().split('\n'))
        if (line.startsWith(QByteArray(Variable) + '='))
            return line.mid(qsizetype(sizeof Variable)).replace('\'', "");
    return {};
}

} // namespace

void KeepOffASilentSessionBus()
{
    QByteArray address = qgetenv(Variable);
    const bool given = !address.isEmpty();
    if (!given)
        address = FoundAddress();
    if (address.isEmpty()) {
        qputenv(Variable, NoBus);
        return;
    }
    const std::optional<Socket> socket = SocketOf(address);
    if (!socket)
        return;
    switch (Ask(*socket)) {
    case Bus::Answers:
        // The same bus the library would find, now found once for the program and its workers.
        if (!given)
            qputenv(Variable, address);
        return;
    case Bus::Absent:
        qputenv(Variable, NoBus);
        return;
    case Bus::Silent:
        std::fprintf(stderr,
                     "pickwell: the session bus (%s) does not answer; Pickwell goes on without "
                     "it, and no screen reader can reach its window.\n",
                     address.constData());
        qputenv(Variable, NoBus);
        return;
    }
}
