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
#include <numeric>
#include <utility>

namespace {

using Value = SearchValue;
using Clock = std::chrono::steady_clock;
using Bound = TranspositionTable::Bound;

// A goal is worth this much less the plies it takes, to the side it favours.
constexpr Value winValue = 1'000'000;
constexpr Value decidedValue = winValue - 1000;
constexpr unsigned tableLog2Slots = 20;
constexpr std::int32_t pickedOneByOne = 3;
// Below a node where the mover has more than wideOpenTurns turns, a search that
// sees traps goes this many turns less deep, on the mover's best few turns.
constexpr std::int32_t wideOpenReduction = 1;
constexpr std::int32_t wideOpenBreadth = 8;
// A search that sees traps searches a node where the mover has at most narrowTurns
// turns one turn deeper, at most extensionsPerLine times on a line: games are lost
// in such cramped positions, and few turns make the deeper look cheap.
constexpr std::int32_t narrowTurns = 10;
constexpr std::int32_t extensionsPerLine = 3;
// A depth that cannot end within the budget is begun on this many candidates.
constexpr std::size_t topCandidates = 3;
// The turns of nodes this near the root are shared among the threads, those of
// nodes with at least this many turns below each.
constexpr std::int32_t sharedPlies = 2;
constexpr std::int32_t sharedBelow = 2;

// When the search must give up: a stop at any time, and the end of the budget
// once a first depth is done.
struct Interruption {
    const StopToken& stop;
    bool timed;
    Clock::time_point deadline;

    bool due() const { return stop.requested() || (timed && Clock::now() >= deadline); }
};

// What the root searches over: the candidate rows, and, in a search that sees
// traps, a row that blocks the other side with kicks that cannot score once for
// each place the kicks can leave the ball, so that the kicks played are the ones
// the search found best.
struct RootMove {
    std::int32_t row;
    std::int32_t place;   // the place's number in the walk of the kick chains; noPlace: none
    std::vector<DirectionAndLength> kicks;
    std::int32_t gain;    // what the row and its kicks add to the score
};
constexpr std::int32_t noPlace = -1;

std::vector<RootMove> rootMoves(const Field& field, const std::vector<std::int32_t>& candidates, bool kickPlaces)
{
    SearchBoard board(field);
    std::vector<RootMove> moves;
    for (std::int32_t row : candidates) {
        const std::int32_t scoreBefore = board.score;
        const bool reachesGoal = board.goalReachedBy(row) != 0;
        board.play(row);
        const std::size_t first = moves.size();
        if (kickPlaces && !reachesGoal && !board.canMove()) {
            KickChains chains(board, 1);
            std::int32_t place = 0;
            const bool scores = chains.scores([&](SearchBoard& at) {
                moves.push_back({row, place++, chains.kicksMade(), at.score - scoreBefore});
                return false;
            });
            if (scores) moves.resize(first);
        }
        if (moves.size() == first) moves.push_back({row, noPlace, {}, board.score - scoreBefore});
        board.takeBack(row, scoreBefore);
    }
    return moves;
}

class DeepAlphaBeta {
public:
    DeepAlphaBeta(const Field& field, const std::vector<RootMove>& moves, std::int32_t depth, TranspositionTable& table,
                  const Interruption& interruption, bool seesTraps, TurnSharing* sharing)
        : board(field), moves(moves), depth(depth), table(table), interruption(interruption), seesTraps(seesTraps),
          sharing(sharing)
    {
    }

    bool interrupted() const { return interrupted_; }

    Value searchCandidate(std::int32_t move, Value alpha, std::int32_t& replies)
    {
        const RootMove& m = moves[static_cast<std::size_t>(move)];
        const std::int32_t goal = board.goalReachedBy(m.row);
        const std::int32_t scoreBefore = board.score;
        board.play(m.row);
        ++nodes;
        replies = 0;
        board.forEachLegalRow([&replies](std::int32_t, std::int32_t) { ++replies; });
        Value v;
        if (goal != 0) {
            v = goal * (winValue - 1);
        } else if (m.place == noPlace) {
            line[0] = m.row;
            onKnownLine = true;
            v = nodeValue(1, depth - 1, alpha, highestValue);
            onKnownLine = false;
        } else {
            v = kickPlaceValue(m.place, alpha);
        }
        board.takeBack(m.row, scoreBefore);
        return v;
    }

    // One of the turns another thread shares, from the position its node's line
    // leads to; the nodes below it share their turns in turn.
    Value valueSharedTurn(const SharedTurns& shared, std::int32_t row, Value v)
    {
        std::array<std::int32_t, sharedPlies> scores;
        for (std::size_t k = 0; k < shared.line.size(); ++k) {
            scores[k] = board.score;
            board.play(shared.line[k]);
            line[k] = shared.line[k];
        }
        onKnownLine = true;
        // Below, the line may look deeper only as often as it could in the owner's thread.
        const std::int32_t own = std::exchange(extensions, shared.extensions);
        const std::int32_t ply = shared.ply();
        const Value child = turnValue(row, ply, shared.below, ply % 2 == 1, shared.alpha, shared.beta, v, false);
        extensions = own;
        onKnownLine = false;
        for (std::size_t k = shared.line.size(); k-- > 0;) board.takeBack(shared.line[k], scores[k]);
        return child;
    }

    std::uint64_t nodes = 0;

private:
    // As the fast search's nodes, the position after the row of this ply, with the
    // table and the goals added; below: the turns still to search from here.
    Value nodeValue(std::int32_t ply, std::int32_t below, Value alpha, Value beta)
    {
        if (lookedAtTheClock()) return 0;
        const bool userMovesNext = ply % 2 == 1;
        const Value score = board.score;
        const ExtensionOnThisLine extension(*this, seesTraps && extensions < extensionsPerLine && narrow());
        if (extension.made) ++below;
        if (below == 1) return frontier(userMovesNext, ply, alpha, beta);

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
            return seesTraps || n <= wideOpenTurns;
        });
        const Value bonus = userMovesNext ? freedomBonus : -freedomBonus;
        if (n == 0) return blocked(userMovesNext, ply, below, score + bonus, alpha, beta);
        Value v = userMovesNext ? highestValue : lowestValue;
        std::int32_t childBelow = below - 1;
        if (n > wideOpenTurns) {
            if (!seesTraps) return score - bonus;
            if (blockThatScores(userMovesNext, rows.data(), n)) return moverWins(userMovesNext, ply);
            // So many turns leave the mover at least as well off as the bonus
            // says; its best few are searched, less deep, for what it can force.
            v = score - bonus;
            if (userMovesNext ? v <= alpha : v >= beta) return v;
            childBelow = std::max(1, below - 1 - wideOpenReduction);
            // Chosen by their weights alone, so that what is searched does not
            // depend on what the table holds.
            std::partial_sort(rows.begin(), rows.begin() + wideOpenBreadth, rows.begin() + n,
                              [userMovesNext](const RowAndSum& a, const RowAndSum& b) {
                                  return userMovesNext ? a.sum < b.sum : a.sum > b.sum;
                              });
            n = wideOpenBreadth;
        }
        const auto before = [userMovesNext, tableRow](const RowAndSum& a, const RowAndSum& b) {
            if ((a.row == tableRow) != (b.row == tableRow)) return a.row == tableRow;
            return userMovesNext ? a.sum < b.sum : a.sum > b.sum;
        };
        std::int32_t bestRow = TranspositionTable::noRow;
        for (std::int32_t i = 0; i < n; ++i) {
            if (i == 1 && sharesTurnsAt(ply, childBelow, n)) {
                std::sort(rows.begin() + 1, rows.begin() + n, before);
                shareTurns(rows.data() + 1, n - 1, ply, childBelow, alpha, beta, v, bestRow);
                if (interrupted_) return 0;
                break;
            }
            // Most nodes cut after their first few turns: those are picked one at a
            // time, and only a node that goes on sorts the rest.
            if (i < pickedOneByOne) std::iter_swap(rows.begin() + i, std::min_element(rows.begin() + i, rows.begin() + n, before));
            else if (i == pickedOneByOne) std::sort(rows.begin() + i, rows.begin() + n, before);
            const std::int32_t row = rows[i].row;
            const Value child = turnValue(row, ply, childBelow, userMovesNext, alpha, beta, v, i == 0);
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

    // The value of the mover's turn row at this ply, searched below turns deeper.
    Value turnValue(std::int32_t row, std::int32_t ply, std::int32_t below, bool userMovesNext, Value alpha, Value beta,
                    Value v, bool first)
    {
        if (const std::int32_t goal = board.goalReachedBy(row)) return goal * (winValue - ply - 1);
        if (ply < sharedPlies) line[ply] = row;
        const std::int32_t scoreBefore = board.score;
        board.play(row);
        ++nodes;
        const Value child = childValue(ply, below, userMovesNext, alpha, beta, v, first);
        board.takeBack(row, scoreBefore);
        return child;
    }

    // Only at the nodes near the root reached by turns alone (kicks lead on from
    // where a side is blocked), so that the line of rows leads there.
    bool sharesTurnsAt(std::int32_t ply, std::int32_t childBelow, std::int32_t n) const
    {
        return sharing != nullptr && onKnownLine && afterKicks == 0 && ply <= sharedPlies &&
               childBelow >= sharedBelow && n > 2;
    }

    // Values the node's turns after its first as the loop would, taken one by one
    // by this thread and by those that help; v and bestRow become the node's.
    void shareTurns(const RowAndSum* rows, std::int32_t n, std::int32_t ply, std::int32_t below, Value alpha, Value beta,
                    Value& v, std::int32_t& bestRow)
    {
        const bool userMovesNext = ply % 2 == 1;
        SharedTurns shared{std::vector<std::int32_t>(line.begin(), line.begin() + ply), {}, below, userMovesNext,
                           alpha, beta, v, bestRow};
        shared.rows.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) shared.rows.push_back(rows[i].row);
        shared.extensions = extensions;
        sharing->offer(shared);
        Value against = v;
        while (const std::optional<std::int32_t> row = sharing->nextForOwner(shared, against)) {
            const Value child = turnValue(*row, ply, below, userMovesNext, alpha, beta, against, false);
            sharing->report(shared, *row, child, interrupted_);
            if (interrupted_) break;
        }
        sharing->close(shared);
        if (shared.interrupted) interrupted_ = true;
        v = shared.value;
        bestRow = shared.bestRow;
    }

    // Whether the mover has a turn, and no more than narrowTurns.
    bool narrow() const
    {
        std::int32_t n = 0;
        board.forEachLegalRow([&n](std::int32_t, std::int32_t) { return ++n <= narrowTurns; });
        return n > 0 && n <= narrowTurns;
    }

    // The extensions of the line, one more while an extended node is searched.
    struct ExtensionOnThisLine {
        DeepAlphaBeta& search;
        bool made;
        ExtensionOnThisLine(DeepAlphaBeta& search, bool made) : search(search), made(made) { search.extensions += made; }
        ~ExtensionOnThisLine() { search.extensions -= made; }
    };

    // True once the search must give up, looked at every so many nodes and turns
    // looked through for a threat.
    bool lookedAtTheClock()
    {
        if (++sinceCheck == deepSearchCheckInterval) {
            sinceCheck = 0;
            if (interruption.due()) interrupted_ = true;
        }
        return interrupted_;
    }

    // The first child gets the whole window. The others are first only tested
    // against the best so far with a null window, which cuts far more, and are
    // searched again with the whole window only when they beat it.
    Value childValue(std::int32_t ply, std::int32_t below, bool userMovesNext, Value alpha, Value beta, Value v,
                     bool first)
    {
        if (userMovesNext) {
            const Value b = std::min(beta, v);
            if (first) return nodeValue(ply + 1, below, alpha, b);
            const Value test = nodeValue(ply + 1, below, b - 1, b);
            return test < b && test > alpha ? nodeValue(ply + 1, below, alpha, b) : test;
        }
        const Value a = std::max(alpha, v);
        if (first) return nodeValue(ply + 1, below, a, beta);
        const Value test = nodeValue(ply + 1, below, a, a + 1);
        return test > a && test < beta ? nodeValue(ply + 1, below, a, beta) : test;
    }

    Value frontier(bool userMovesNext, std::int32_t ply, Value alpha, Value beta)
    {
        std::int32_t n = 0;
        const Value value = boundedFrontierValue(board, userMovesNext, alpha, beta, n);
        nodes += static_cast<std::uint64_t>(n);
        if (n == 0) return blocked(userMovesNext, ply, 1, value, alpha, beta);
        // A threat only matters where the value does not already cut for the mover.
        if (!seesTraps || (userMovesNext ? value <= alpha : value >= beta)) return value;
        std::array<RowAndSum, turnPatternCount> rows;
        n = 0;
        board.forEachLegalRow([&](std::int32_t row, std::int32_t sum) { rows[n++] = {row, sum}; });
        return blockThatScores(userMovesNext, rows.data(), n) ? moverWins(userMovesNext, ply) : value;
    }

    // Whether one of the mover's turns leaves the other side without a turn where
    // the mover's kicks can score.
    bool blockThatScores(bool userMovesNext, const RowAndSum* rows, std::int32_t n)
    {
        const std::int32_t kicker = userMovesNext ? -1 : 1;
        for (std::int32_t i = 0; i < n && !lookedAtTheClock(); ++i) {
            const std::int32_t row = rows[i].row;
            if (board.goalReachedBy(row) != 0) continue;
            const std::int32_t scoreBefore = board.score;
            board.play(row);
            const bool wins = !board.canMove() && kicksCanScore(board, kicker);
            board.takeBack(row, scoreBefore);
            if (wins) return true;
        }
        return false;
    }

    // The mover's turn blocks the other side, and the kicks score.
    static Value moverWins(bool userMovesNext, std::int32_t ply)
    {
        const Value win = winValue - ply - 2;
        return userMovesNext ? -win : win;
    }

    // The side to move has no turn, so the other kicks: kicks that can reach its
    // goal end the game. Otherwise a search that sees traps follows the kicks to
    // each place they can leave the ball and searches on from there, the kicker
    // choosing the best of them.
    Value blocked(bool userMovesNext, std::int32_t ply, std::int32_t below, Value otherwise, Value alpha, Value beta)
    {
        const std::int32_t kicker = userMovesNext ? 1 : -1;
        if (!seesTraps) return kicksCanScore(board, kicker) ? kicker * (winValue - ply - 1) : otherwise;
        Value best = kicker > 0 ? lowestValue : highestValue;
        ++afterKicks;
        const bool scores = KickChains(board, kicker).scores([&](SearchBoard&) {
            // Deeper, the kicker's best so far narrows the window.
            const Value a = below > 1 && kicker > 0 ? std::max(alpha, best) : alpha;
            const Value b = below > 1 && kicker < 0 ? std::min(beta, best) : beta;
            const Value v = placeValue(userMovesNext, ply, below, a, b);
            best = kicker > 0 ? std::max(best, v) : std::min(best, v);
            return interrupted_ || (kicker > 0 ? best >= beta : best <= alpha);
        });
        --afterKicks;
        if (scores) return kicker * (winValue - ply - 1);
        if (interrupted_) return 0;
        return best == lowestValue || best == highestValue ? otherwise : best;
    }

    // Where the kicks against a blocked side leave the ball, that side moves again:
    // its turn went to the kicks. ply and below are those of the blocked node.
    Value placeValue(bool userMovesNext, std::int32_t ply, std::int32_t below, Value alpha, Value beta)
    {
        if (below > 1) return nodeValue(ply + 2, below - 1, alpha, beta);
        std::int32_t n = 0;
        const Value v = boundedFrontierValue(board, userMovesNext, alpha, beta, n);
        nodes += static_cast<std::uint64_t>(n);
        return v;
    }

    // The root move's place, reached by walking the chains as rootMoves did.
    Value kickPlaceValue(std::int32_t place, Value alpha)
    {
        Value v = 0;
        std::int32_t at = 0;
        KickChains(board, 1).scores([&](SearchBoard&) {
            if (at++ < place) return false;
            v = placeValue(true, 1, depth - 1, alpha, highestValue);
            return true;
        });
        return v;
    }

    SearchBoard board;
    const std::vector<RootMove>& moves;
    std::int32_t depth;
    TranspositionTable& table;
    const Interruption& interruption;
    bool seesTraps;
    TurnSharing* sharing;
    std::array<std::int32_t, sharedPlies> line{};   // the rows played from the root, as far as turns are shared
    bool onKnownLine = false;   // within a candidate or a shared turn, whose line is known
    std::int32_t afterKicks = 0;
    std::uint64_t sinceCheck = 0;
    std::int32_t extensions = 0;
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

// The time of each depth done, for a guess at the next one's: the last one's times
// the growth from the one before, at least a few times over.
class DepthCosts {
public:
    void add(Clock::duration took)
    {
        previous = last;
        last = took;
    }

    Clock::duration nextEstimate() const
    {
        const double growth = previous.count() > 0 ? static_cast<double>(last.count()) / previous.count() : 0;
        return std::chrono::duration_cast<Clock::duration>(last * std::clamp(growth, 3.0, 12.0));
    }

private:
    Clock::duration previous{0}, last{0};
};

// The candidates a depth is searched on, with the order to search them in.
struct RootChoice {
    std::vector<std::int32_t> candidates;
    std::vector<std::size_t> order;
};

// The first few candidates of the order, kept in list order so that ties are
// drawn among as always, and searched in the order's.
RootChoice bestFewOf(const RootChoice& all)
{
    std::vector<std::size_t> few(all.order.begin(), all.order.begin() + std::min(all.order.size(), topCandidates));
    std::vector<std::size_t> inListOrder = few;
    std::sort(inListOrder.begin(), inListOrder.end());
    RootChoice choice;
    for (std::size_t i : inListOrder) choice.candidates.push_back(all.candidates[i]);
    for (std::size_t i : few)
        choice.order.push_back(static_cast<std::size_t>(
            std::find(inListOrder.begin(), inListOrder.end(), i) - inListOrder.begin()));
    return choice;
}

RootSearch stoppedSearch(std::uint64_t nodes)
{
    RootSearch result;
    result.stopped = true;
    result.nodes = nodes;
    return result;
}

RootSearch forcedChoice(const Field& field, const RootMove& move)
{
    SearchBoard board(field);
    board.play(move.row);
    std::int32_t replies = 0;
    board.forEachLegalRow([&replies](std::int32_t, std::int32_t) { ++replies; });
    RootSearch result;
    result.best = board.score;
    result.alternatives = {{move.row, replies, move.kicks}};
    result.nodes = 1;
    return result;
}

// The heaviest moves first (equal ones in list order), as heaviestFirst orders rows.
std::vector<std::size_t> heaviestFirst(const std::vector<RootMove>& moves)
{
    std::vector<std::size_t> order(moves.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&moves](std::size_t a, std::size_t b) { return moves[a].gain > moves[b].gain; });
    return order;
}

// The search's alternatives, numbers of root moves, as rows with their kicks: the
// first of the places that tie for a row.
RootSearch asRows(RootSearch search, const std::vector<RootMove>& moves)
{
    std::vector<RootAlternative> rows;
    for (const RootAlternative& a : search.alternatives) {
        const RootMove& m = moves[static_cast<std::size_t>(a.row)];
        if (std::none_of(rows.begin(), rows.end(), [&m](const RootAlternative& r) { return r.row == m.row; }))
            rows.push_back({m.row, a.replies, m.kicks});
    }
    search.alternatives = std::move(rows);
    return search;
}

} // namespace

RootSearch deepSearchCandidates(Field& field, const std::vector<std::int32_t>& candidates, const DeepLimits& limits,
                                std::size_t threads, const SearchControl& control)
{
    if (control.stop.requested()) return stoppedSearch(0);
    const std::vector<RootMove> moves = rootMoves(field, candidates, limits.seesTraps);
    if (moves.size() == 1) {
        field.searchDepth = 1;
        return forcedChoice(field, moves.front());
    }
    const Clock::time_point start = Clock::now();
    const bool timed = limits.budget.count() > 0;
    Interruption interruption{control.stop, false, start + limits.budget};
    LentTable lent(tableLog2Slots);
    TranspositionTable& table = *lent;
    std::vector<std::int32_t> numbers(moves.size());
    std::iota(numbers.begin(), numbers.end(), 0);
    RootChoice root{numbers, heaviestFirst(moves)};
    RootSearch chosen;
    std::uint64_t nodes = 0;
    DepthCosts costs;
    for (std::int32_t depth = 2; depth <= limits.maxDepth; ++depth) {
        const Clock::time_point depthStart = Clock::now();
        // A depth that cannot end in time is spent on the best few candidates,
        // and so are the deeper ones after it.
        if (limits.seesTraps && timed && depth > 2 && root.candidates.size() > topCandidates &&
            depthStart - start + costs.nextEstimate() > limits.budget)
            root = bestFewOf(root);
        // The previous depth's best is a close guess at this one's.
        const Value expected = depth > 2 ? Value{chosen.best} : lowestValue;
        RootWork<DeepAlphaBeta> work(control.stop, root.candidates, root.order, expected);
        nodes += work.run(
            threads,
            [&] { return DeepAlphaBeta(field, moves, depth, table, interruption, limits.seesTraps, work.turnSharing()); },
            control.threads);
        if (control.stop.requested()) return stoppedSearch(nodes);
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
        root.order = bestFirst(std::move(root.order), work.values());
        interruption.timed = timed;
        costs.add(Clock::now() - depthStart);
        // Each depth costs several times the one before: one that cannot get far
        // within the budget is not begun.
        if (timed && Clock::now() - start > (limits.seesTraps ? limits.budget * 9 / 10 : limits.budget / 2)) break;
    }
    chosen.nodes = nodes;
    return asRows(std::move(chosen), moves);
}
