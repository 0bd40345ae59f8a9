// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Replays a list of events on a fresh system under test, and shrinks a list that makes it fail
// to a shorter one that still fails in the same way. The engine knows an event only by its place
// in the stream that the test made; the target that is handed the place knows what it is.
namespace replay {

// A fresh system under test, with what it is compared with.
class Target
{
public:
    virtual ~Target() = default;

    // Sends the event at that place in the stream.
    virtual void Send(std::size_t event) = 0;
    // Everything in which the system differs from what is expected, each line headed by the kind
    // of thing that differs and a colon. Empty when they agree.
    virtual QStringList Differences() const = 0;
};

using NewTarget = std::function<std::unique_ptr<Target>()>;

struct Divergence
{
    // The place in the replayed list of the event after which the target first differed; -1 when
    // it differed before the first.
    qsizetype index;
    QStringList differences;
};

// The kind of the first difference: what heads its line.
QString Category(const QStringList &differences);

// Sends the events to a fresh target, comparing after each.
std::optional<Divergence> Replay(const NewTarget &fresh, const std::vector<std::size_t> &events);

struct Shrunk
{
    std::vector<std::size_t> events;
    QStringList differences;
    int replays = 0;
    // Whether the list handed in failed again on a fresh target at all.
    bool reproduced = false;
};

// Looks for a shorter list that still fails with a first difference of the same category, in at
// most budget replays.
Shrunk Shrink(const NewTarget &fresh, std::vector<std::size_t> events, const QString &category,
              int budget);

} // namespace replay
