// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/thread_speedup.h"

#include "ai/deep_search.h"
#include "game/field.h"
#include "game/legal_turns.h"

// Replays each position, lists its legal turns once and searches the same candidates to the same
// depth with each thread count in turn, timing every search on a steady clock. The times are
// summed per thread count over the positions, so the totals can be set against each other. The
// choices are compared within a position, and one position adds at most one difference.
ThreadSpeedup measureThreadSpeedup(const std::vector<PositionLine>& positions, std::int32_t depth, bool seesTraps,
                                   std::ostream& out)
{
    using Clock = std::chrono::steady_clock;
    ThreadSpeedup measured;
    Field field;
    for (const PositionLine& line : positions) {
        replayPosition(field, line);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        // A position without a legal turn is neither counted nor printed.
        if (candidates.empty()) continue;
        ++measured.positions;
        RootSearch first;
        bool same = true;
        out << "line " << line.lineNumber << ":";
        for (std::size_t t = 0; t < speedupThreads.size(); ++t) {
            const auto start = Clock::now();
            const RootSearch search =
                deepSearchCandidates(field, candidates, DeepLimits{depth, {}, {}, seesTraps}, speedupThreads[t]);
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
            measured.time[t] += took;
            // speedupThreads starts with 1, so the search kept for comparison is the
            // single-threaded one.
            if (t == 0) first = search;
            else same = same && search.best == first.best && search.alternatives == first.alternatives;
            out << " us" << speedupThreads[t] << "=" << took.count();
        }
        out << " best=" << first.best << (same ? " same" : " DIFFERENT") << "\n";
        measured.differences += !same;
    }
    return measured;
}
