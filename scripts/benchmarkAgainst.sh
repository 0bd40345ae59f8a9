#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of an earlier commit and of this tree in turn, each twice, on this machine,
# and prints every row's figures side by side, so that a change can be judged row by row against
# the code it replaced. The machines are too noisy for figures taken at different times to be
# compared.
#
#   scripts/benchmarkAgainst.sh COMMIT
#
# The earlier commit is checked out into build-against/<commit>/ and benchmarked there with its
# own ./benchmark; this tree's figures come from ./benchmark as usual, with the earlier commit's
# start-up program taking its turns in this tree's start-up rows, start by start against the same
# floor (rows named with the commit).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 1 ]; then
    echo "usage: $0 COMMIT" >&2
    exit 2
fi
commit=$(git rev-parse --verify "$1^{commit}")
old=build-against/${commit:0:12}
if [ ! -e "$old/benchmark" ]; then
    mkdir -p build-against
    git worktree add --detach "$old" "$commit" >/dev/null 2>&1
fi
new_log=${PICKWELL_BENCH_DIR:-build-bench}/bench.log
rows=build-against/rows.${commit:0:12}
mkdir -p "$rows"

for round in 1 2; do
    echo "round $round: ${commit:0:12}" >&2
    # Its own build folder, whatever this tree's is called.
    (cd "$old" && env -u PICKWELL_BENCH_DIR ./benchmark >/dev/null)
    grep '^row' "$old/build-bench/bench.log" >"$rows/old.$round"
    echo "round $round: this tree" >&2
    PICKWELL_START_ALSO="${commit:0:7}=$PWD/$old/build-bench/bench/startPickwell" ./benchmark >/dev/null
    grep '^row' "$new_log" >"$rows/new.$round"
done

# One line per row name, in the order the rows first come; "-" where a side has no such row.
awk -F'\t' -v old="${commit:0:12}" '
    FNR == 1 { file++ }
    {
        name = $2
        if (!(name in seen)) {
            seen[name] = 1
            order[++n] = name
        }
        cell[name, file] = $3
    }
    END {
        line[0, 0] = "benchmark"
        line[0, 1] = old " (1)"
        line[0, 2] = old " (2)"
        line[0, 3] = "this tree (1)"
        line[0, 4] = "this tree (2)"
        for (i = 1; i <= n; i++) {
            line[i, 0] = order[i]
            for (f = 1; f <= 4; f++)
                line[i, f] = ((order[i], f) in cell) ? cell[order[i], f] : "-"
        }
        for (i = 0; i <= n; i++)
            for (f = 0; f <= 4; f++)
                if (length(line[i, f]) > width[f])
                    width[f] = length(line[i, f])
        for (i = 0; i <= n; i++) {
            for (f = 0; f <= 4; f++)
                printf "%-*s  ", width[f], line[i, f]
            printf "\n"
        }
    }' "$rows/old.1" "$rows/old.2" "$rows/new.1" "$rows/new.2"
