// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/deep_search.h"

#include "ai/kick_reach.h"
#include "ai/root_work.h"
#include "ai/search_board.h"
#include "ai/transposition_table.h"
#include "game/field.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace {

using Value = SearchValue;
using Clock = std::chrono::steady_clock;
using Bound = TranspositionTable::Bound;

// A goal is worth this much less the plies it takes, to the side it favours.
constexpr Value winValue = 1'000'000;
constexpr Value decidedValue = winValue - 1000;
constexpr unsigned tableLog2Slots = 20;
constexpr std::int32_t pickedOneByOne = 3;

// When the search must give up: a stop request at any time, and the end of the
// budget once a first depth is done.
struct Interruption {
    const std::atomic<bool>& stopRequested;
    bool timed;
    Clock::time_point deadline;

    bool due() const { return stopRequested || (timed && Clock::now() >= deadline); }
};

class DeepAlphaBeta {
public:
    DeepAlphaBeta(const Field& field, std::int32_t depth, TranspositionTable& table, const Interruption& interruption)
        : board(field), depth(depth), table(table), interruption(interruption)
    {
    }

    bool interrupted() const { return interrupted_; }

    Value searchCandidate(std::int32_t row, Value alpha, std::int32_t& replies)
    {
        const std::int32_t goal = board.goalReachedBy(row);
        const std::int32_t scoreBefore = board.score;
        board.play(row);
        ++nodes;
        replies = 0;
        board.forEachLegalRow([&replies](std::int32_t, std::int32_t) { ++replies; });
        const Value v = goal != 0 ? goal * (winValue - 1) : nodeValue(1, alpha, highestValue);
        board.takeBack(row, scoreBefore);
        return v;
    }

    std::uint64_t nodes = 0;

private:
    // As the fast search's nodes, the position after the row of this ply, with the
    // table and the goals added.
    Value nodeValue(std::int32_t ply, Value alpha, Value beta)
    {
        if (++sinceCheck == deepSearchCheckInterval) {
            sinceCheck = 0;
            if (interruption.due()) interrupted_ = true;
        }
        if (interrupted_) return 0;
        const bool userMovesNext = ply % 2 == 1;
        const Value score = board.score;
        if (ply == depth - 1) return frontier(userMovesNext, ply, alpha, beta);

        const std::int32_t below = depth - ply;
        std::int32_t tableRow = TranspositionTable::noRow;
        if (const auto entry = table.probe(board.hash())) {
            tableRow = entry->bestRow;
            if (entry->depth >= below) {
                if (entry->bound == Bound::exact) return entry->value;
                if (entry->bound == Bound::lower && entry->value >= beta) return entry->value;
                if (entry->bound == Bound::upper && entry->value <= alpha) return entry->value;
            }
        }

        std::array<RowAndSum, turnPatternCount> rows;
        std::int32_t n = 0;
        board.forEachLegalRow([&](std::int32_t row, std::int32_t sum) {
            rows[n++] = {row, sum};
            return n <= wideOpenTurns;
        });
        const Value bonus = userMovesNext ? freedomBonus : -freedomBonus;
        if (n > wideOpenTurns) return score - bonus;
        if (n == 0) return blocked(userMovesNext, ply, score + bonus);
        const auto before = [userMovesNext, tableRow](const RowAndSum& a, const RowAndSum& b) {
            if ((a.row == tableRow) != (b.row == tableRow)) return a.row == tableRow;
            return userMovesNext ? a.sum < b.sum : a.sum > b.sum;
        };
        Value v = userMovesNext ? highestValue : lowestValue;
        std::int32_t bestRow = TranspositionTable::noRow;
        for (std::int32_t i = 0; i < n; ++i) {
            // Most nodes cut after their first few turns: those are picked one at a
            // time, and only a node that goes on sorts the rest.
            if (i < pickedOneByOne) std::iter_swap(rows.begin() + i, std::min_element(rows.begin() + i, rows.begin() + n, before));
            else if (i == pickedOneByOne) std::sort(rows.begin() + i, rows.begin() + n, before);
            const std::int32_t row = rows[i].row;
            Value child;
            if (const std::int32_t goal = board.goalReachedBy(row)) {
                child = goal * (winValue - ply - 1);
            } else {
                const std::int32_t scoreBefore = board.score;
                board.play(row);
                ++nodes;
                child = childValue(ply, userMovesNext, alpha, beta, v, i == 0);
                board.takeBack(row, scoreBefore);
            }
            if (interrupted_) return 0;
            if (userMovesNext ? child < v : child > v) {
                v = child;
                bestRow = row;
            }
            if (userMovesNext ? v <= alpha : v >= beta) break;
        }
        const Bound bound = v <= alpha ? Bound::upper : v >= beta ? Bound::lower : Bound::exact;
        table.store(board.hash(), {static_cast<std::int32_t>(v), below, bound, bestRow});
        return v;
    }

    // The first child gets the whole window. The others are first only tested
    // against the best so far with a null window, which cuts far more, and are
    // searched again with the whole window only when they beat it.
    Value childValue(std::int32_t ply, bool userMovesNext, Value alpha, Value beta, Value v, bool first)
    {
        if (userMovesNext) {
            const Value b = std::min(beta, v);
            if (first) return nodeValue(ply + 1, alpha, b);
            const Value test = nodeValue(ply + 1, b - 1, b);
            return test < b && test > alpha ? nodeValue(ply + 1, alpha, b) : test;
        }
        const Value a = std::max(alpha, v);
        if (first) return nodeValue(ply + 1, a, beta);
        const Value test = nodeValue(ply + 1, a, a + 1);
        return test > a && test < beta ? nodeValue(ply + 1, a, beta) : test;
    }

    Value frontier(bool userMovesNext, std::int32_t ply, Value alpha, Value beta)
    {
        std::int32_t n = 0;
        const Value value = boundedFrontierValue(board, userMovesNext, alpha, beta, n);
        nodes += static_cast<std::uint64_t>(n);
        return n == 0 ? blocked(userMovesNext, ply, value) : value;
    }

    // The side to move has no turn, so the other kicks: kicks that can reach its
    // goal end the game.
    Value blocked(bool userMovesNext, std::int32_t ply, Value otherwise) const
    {
        const std::int32_t kicker = userMovesNext ? 1 : -1;
        return kicksCanScore(board, kicker) ? kicker * (winValue - ply - 1) : otherwise;
    }

    SearchBoard board;
    std::int32_t depth;
    TranspositionTable& table;
    const Interruption& interruption;
    std::uint64_t sinceCheck = 0;
    bool interrupted_ = false;
};

// The candidates best first by the values of the depth just done; those below the
// best keep their earlier order among themselves.
std::vector<std::size_t> bestFirst(std::vector<std::size_t> order, const std::vector<CandidateValue>& values)
{
    std::stable_sort(order.begin(), order.end(), [&values](std::size_t a, std::size_t b) {
        const Value va = values[a].exact ? values[a].value : lowestValue;
        const Value vb = values[b].exact ? values[b].value : lowestValue;
        return va > vb;
    });
    return order;
}

RootSearch stoppedSearch(std::uint64_t nodes)
{
    RootSearch result;
    result.stopped = true;
    result.nodes = nodes;
    return result;
}

RootSearch forcedChoice(const Field& field, std::int32_t row)
{
    SearchBoard board(field);
    board.play(row);
    std::int32_t replies = 0;
    board.forEachLegalRow([&replies](std::int32_t, std::int32_t) { ++replies; });
    RootSearch result;
    result.best = board.score;
    result.alternatives = {{row, replies}};
    result.nodes = 1;
    return result;
}

} // namespace

RootSearch deepSearchCandidates(Field& field, const std::vector<std::int32_t>& candidates, const DeepLimits& limits,
                                std::size_t threads)
{
    if (field.stopRequested) return stoppedSearch(0);
    if (candidates.size() == 1) {
        field.searchDepth = 1;
        return forcedChoice(field, candidates.front());
    }
    const Clock::time_point start = Clock::now();
    const bool timed = limits.budget.count() > 0;
    Interruption interruption{field.stopRequested, false, start + limits.budget};
    TranspositionTable table(tableLog2Slots);
    std::vector<std::size_t> order = heaviestFirst(field, candidates);
    RootSearch chosen;
    std::uint64_t nodes = 0;
    for (std::int32_t depth = 2; depth <= limits.maxDepth; ++depth) {
        // The previous depth's best is a close guess at this one's.
        const Value expected = depth > 2 ? Value{chosen.best} : lowestValue;
        RootWork<DeepAlphaBeta> work(field.stopRequested, candidates, order, expected);
        nodes += work.run(threads, [&] { return DeepAlphaBeta(field, depth, table, interruption); });
        if (field.stopRequested) return stoppedSearch(nodes);
        if (work.interrupted()) {
            // The previous best is searched first, so what this depth has valued
            // before the budget ran out is the better choice.
            RootSearch partial = work.result(nodes);
            if (!partial.alternatives.empty()) {
                chosen = std::move(partial);
                field.searchDepth = depth;
            }
            break;
        }
        chosen = work.result(nodes);
        field.searchDepth = depth;
        if (limits.onDepthDone) limits.onDepthDone(depth, nodes);
        if (chosen.best >= decidedValue || chosen.best <= -decidedValue) break;
        order = bestFirst(std::move(order), work.values());
        interruption.timed = timed;
        // Each depth costs several times the one before: one that cannot get far
        // within the budget is not begun.
        if (timed && Clock::now() - start > limits.budget / 2) break;
    }
    chosen.nodes = nodes;
    return chosen;
}
