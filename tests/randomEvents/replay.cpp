// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/randomEvents/replay.h"

#include <algorithm>
#include <utility>

namespace replay {

QString Category(const QStringList &differences)
{
    return differences.value(0).section(QLatin1Char(':'), 0, 0);
}

std::optional<Divergence> Replay(const NewTarget &fresh, const std::vector<std::size_t> &events)
{
    const std::unique_ptr<Target> target = fresh();
    if (QStringList differences = target->Differences(); !differences.isEmpty())
        return Divergence{-1, differences};
    for (qsizetype i = 0; i < qsizetype(events.size()); ++i) {
        target->Send(events[std::size_t(i)]);
        QStringList differences = target->Differences();
        if (!differences.isEmpty())
            return Divergence{i, differences};
    }
    return std::nullopt;
}

// The shortest failing prefix is the list up to the event at which the target first differed.
// From it, ever smaller runs of events are dropped while the target still fails in the same way,
// down to single events.
Shrunk Shrink(const NewTarget &fresh, std::vector<std::size_t> events, const QString &category,
              int budget)
{
    Shrunk result;
    const auto stillFails = [&](const std::vector<std::size_t> &candidate) {
        if (result.replays >= budget)
            return false;
        ++result.replays;
        const std::optional<Divergence> divergence = Replay(fresh, candidate);
        if (!divergence || Category(divergence->differences) != category)
            return false;
        result.events.assign(candidate.begin(), candidate.begin() + divergence->index + 1);
        result.differences = divergence->differences;
        return true;
    };
    result.reproduced = stillFails(events);
    if (!result.reproduced) {
        result.events = std::move(events);
        return result;
    }

    const auto without = [](const std::vector<std::size_t> &from, std::size_t start,
                            std::size_t count) {
        std::vector<std::size_t> rest(from.begin(), from.begin() + qsizetype(start));
        rest.insert(rest.end(), from.begin() + qsizetype(start + count), from.end());
        return rest;
    };
    // A sweep drops runs of half the list, then of a quarter, and so on down to single events.
    // A sweep that dropped anything is followed by another: a shorter list can lose runs that a
    // longer one could not.
    for (bool dropped = true; dropped && result.replays < budget;) {
        dropped = false;
        for (std::size_t chunk = std::max<std::size_t>(result.events.size() / 2, 1);; chunk /= 2) {
            for (std::size_t start = 0; start + chunk <= result.events.size();) {
                if (result.events.size() > 1 && stillFails(without(result.events, start, chunk)))
                    dropped = true;
                else
                    start += chunk;
            }
            if (chunk == 1)
                break;
        }
    }
    return result;
}

} // namespace replay
