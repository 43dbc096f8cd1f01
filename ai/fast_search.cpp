// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/fast_search.h"

#include "ai/processors.h"
#include "ai/root_work.h"
#include "ai/search_board.h"
#include "game/field.h"
#include "game/turn_patterns.h"

#include <algorithm>
#include <array>

namespace {

using Value = SearchValue;
constexpr Value lowest = lowestValue;
constexpr Value highest = highestValue;

class AlphaBeta {
public:
    AlphaBeta(const Field& field, std::int32_t depth) : board(field), depth(depth) {}

    bool interrupted() const { return false; }

    // The value of the candidate, exact when it is above alpha; replies is the
    // number of legal turns the user's side then has.
    Value searchCandidate(std::int32_t row, Value alpha, std::int32_t& replies)
    {
        const std::int32_t scoreBefore = board.score;
        board.play(row);
        ++nodes;
        const Value v = nodeValue(1, alpha, highest, replies);
        board.takeBack(row, scoreBefore);
        return v;
    }

    std::uint64_t nodes = 0;

private:
    // The position after the row of this ply: odd plies end with the computer's
    // turn, so the user's side (minimising) moves next.
    Value nodeValue(std::int32_t ply, Value alpha, Value beta, std::int32_t& n)
    {
        const bool userMovesNext = ply % 2 == 1;
        const Value score = board.score;
        if (ply == depth - 1) return score + frontier(userMovesNext, n);

        std::array<RowAndSum, turnPatternCount> rows;
        n = 0;
        board.forEachLegalRow([&](std::int32_t row, std::int32_t sum) { rows[n++] = {row, sum}; });
        const Value bonus = userMovesNext ? freedomBonus : -freedomBonus;
        if (n > wideOpenTurns) return score - bonus;
        if (n == 0) return score + bonus;
        // The mover's best turns first: they cut the most.
        std::sort(rows.begin(), rows.begin() + n, [userMovesNext](const RowAndSum& a, const RowAndSum& b) {
            return userMovesNext ? a.sum < b.sum : a.sum > b.sum;
        });
        Value v = userMovesNext ? highest : lowest;
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t scoreBefore = board.score;
            board.play(rows[i].row);
            ++nodes;
            std::int32_t childReplies = 0;
            const Value child = userMovesNext ? nodeValue(ply + 1, alpha, std::min(beta, v), childReplies)
                                              : nodeValue(ply + 1, std::max(alpha, v), beta, childReplies);
            board.takeBack(rows[i].row, scoreBefore);
            if (userMovesNext ? child < v : child > v) v = child;
            if (userMovesNext ? v <= alpha : v >= beta) break;
        }
        return v;
    }

    Value frontier(bool userMovesNext, std::int32_t& n)
    {
        const Value value = frontierValue(board, userMovesNext, n);
        nodes += static_cast<std::uint64_t>(n);
        return value;
    }

    SearchBoard board;
    std::int32_t depth;
};

} // namespace

RootSearch fastSearchCandidates(Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control)
{
    return fastSearchCandidatesOn(field, candidates, fastSearchThreads(), control);
}

RootSearch fastSearchCandidatesOn(Field& field, const std::vector<std::int32_t>& candidates, std::size_t threads,
                                  const SearchControl& control)
{
    field.searchDepth = candidates.size() < fewCandidates ? 4 : 3;
    RootWork<AlphaBeta> work(control.stop, candidates, heaviestFirst(field, candidates));
    const std::uint64_t nodes =
        work.run(threads, [&field] { return AlphaBeta(field, field.searchDepth); }, control.threads);
    return work.result(nodes);
}

// Past four threads the starting of threads for every search and the weaker
// windows cost more than they bring.
constexpr unsigned maxSearchThreads = 4;

std::size_t fastSearchThreads()
{
    static const std::size_t threads = std::clamp<std::size_t>(availableProcessors(), 1, maxSearchThreads);
    return threads;
}
