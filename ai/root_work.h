// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"
#include "ai/search_control.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

// The root of the alpha-beta searches: the candidates shared out among workers one
// at a time, each searched with alpha one below the best value found by any worker
// so far. That is never above one below the final best, so every candidate that
// reaches the final best gets its exact value, whoever searched it and in whichever
// order, and the alternatives are those of the plain search.
//
// A Searcher has searchCandidate(row, alpha, replies) -> value (exact when above
// alpha), nodes, and interrupted(), true once it gave up in the middle of a
// candidate (the value is then meaningless). One that also has
// valueSharedTurn(shared, row, value) may share the turns of a node inside a
// candidate (see TurnSharing), so that a large candidate does not hold the
// threads that have none left idle.

using SearchValue = std::int64_t;   // windows reach one below the least int32
constexpr SearchValue lowestValue = std::numeric_limits<SearchValue>::min();
constexpr SearchValue highestValue = std::numeric_limits<SearchValue>::max();

struct CandidateValue {
    SearchValue value = lowestValue;
    bool exact = false;   // false: the candidate is below the best, by how much unknown
    std::int32_t replies = 0;
};

// The turns of a node inside a candidate after its first, valued by whichever
// thread takes them. Each is valued against the node's value so far, as a plain
// search values its later turns: the node's value comes out the same whoever
// valued which, and only a node that cuts may end on another bound beyond the
// window.
struct SharedTurns {
    std::vector<std::int32_t> line;   // the rows from the root's position to the node's
    std::vector<std::int32_t> rows;   // its turns still to value, in the order to take them
    std::int32_t below;               // the turns still to search below each of them
    bool minimizing;
    SearchValue alpha, beta;
    // Under the sharing's lock: the best so far, as the node's loop keeps it.
    SearchValue value;
    std::int32_t bestRow;
    std::size_t taken = 0;
    std::size_t busy = 0;   // taken by helpers and not yet reported
    bool interrupted = false;
    std::int32_t extensions = 0;   // the deeper looks the line has had, for a search that makes them

    std::int32_t ply() const { return static_cast<std::int32_t>(line.size()); }
    bool cuts() const { return minimizing ? value <= alpha : value >= beta; }
    bool turnsLeft() const { return taken < rows.size() && !cuts() && !interrupted; }
};

// Where the threads of a root search meet once the candidates run out: a thread
// inside a candidate (an owner) offers a node's later turns, and the threads
// without a candidate take them one by one until no owner is left; a helper may
// offer the turns of nodes below the one it took in turn. A thread waits only for
// those that took turns of its own node, and while it waits it takes none: no
// thread can wait for itself.
class TurnSharing {
public:
    void ownerBegins()
    {
        const std::lock_guard lock(mutex);
        ++owners;
    }

    void ownerEnds()
    {
        const std::lock_guard lock(mutex);
        --owners;
        changed.notify_all();
    }

    void offer(SharedTurns& shared)
    {
        const std::lock_guard lock(mutex);
        open.push_back(&shared);
        changed.notify_all();
    }

    // The owner's next turn of its node, with the value to search it against;
    // none once all are taken or the node cuts.
    std::optional<std::int32_t> nextForOwner(SharedTurns& shared, SearchValue& value)
    {
        const std::lock_guard lock(mutex);
        if (!shared.turnsLeft()) return std::nullopt;
        value = shared.value;
        return shared.rows[shared.taken++];
    }

    void report(SharedTurns& shared, std::int32_t row, SearchValue value, bool interrupted)
    {
        const std::lock_guard lock(mutex);
        reportLocked(shared, row, value, interrupted);
    }

    // Waits until every helper of the node has reported, and takes it back.
    void close(SharedTurns& shared)
    {
        std::unique_lock lock(mutex);
        open.erase(std::find(open.begin(), open.end(), &shared));
        changed.wait(lock, [&shared] { return shared.busy == 0; });
    }

    // A thread without a candidate values one offered turn, waiting for one while
    // any owner is left; false when no owner is left or its search gave up.
    template <typename Searcher>
    bool help(Searcher& search)
    {
        std::unique_lock lock(mutex);
        SharedTurns* shared = nullptr;
        changed.wait(lock, [this, &shared] {
            const auto found = std::find_if(open.begin(), open.end(), [](SharedTurns* s) { return s->turnsLeft(); });
            shared = found != open.end() ? *found : nullptr;
            return shared != nullptr || owners == 0;
        });
        if (shared == nullptr) return false;
        const std::int32_t row = shared->rows[shared->taken++];
        const SearchValue value = shared->value;
        ++shared->busy;
        lock.unlock();
        const SearchValue v = search.valueSharedTurn(*shared, row, value);
        lock.lock();
        reportLocked(*shared, row, v, search.interrupted());
        --shared->busy;
        changed.notify_all();
        return !search.interrupted();
    }

private:
    static void reportLocked(SharedTurns& shared, std::int32_t row, SearchValue value, bool interrupted)
    {
        if (interrupted) shared.interrupted = true;
        else if (shared.minimizing ? value < shared.value : value > shared.value) {
            shared.value = value;
            shared.bestRow = row;
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<SharedTurns*> open;
    std::size_t owners = 0;
};

template <typename Searcher>
class RootWork {
public:
    // order: the indices of the candidates in the order to search them. expected:
    // a guess at the best value, or lowestValue for none; with a guess the helpers
    // need not wait for the first candidate (see run).
    RootWork(const StopToken& stop, const std::vector<std::int32_t>& candidates, std::vector<std::size_t> order,
             SearchValue expected = lowestValue)
        : stop(stop), candidates(candidates), values_(candidates.size()), order(std::move(order)),
          expected(expected)
    {
    }

    // One worker's share, at most limit candidates; once none is left, it helps
    // inside those under way while their turns are shared.
    void work(Searcher& search, std::size_t limit = candidatesLimitless)
    {
        for (std::size_t taken = 0; taken < limit; ++taken) {
            if (stop.requested()) {
                stopped = true;
                break;
            }
            // An owner before it takes, so that no helper leaves while the last
            // candidates are being taken.
            sharing.ownerBegins();
            const std::size_t k = next++;
            if (k >= order.size()) {
                sharing.ownerEnds();
                if constexpr (sharesTurns)
                    if (sharingOn)
                        while (sharing.help(search)) {
                        }
                break;
            }
            // The best so far sets the window; before there is one, the guess does
            // for all but the first candidate. A candidate that the guess left
            // below it has its value as an upper bound: it needs the best's window
            // only when that bound reaches the best.
            const SearchValue best = bestSoFar.load();
            const std::size_t i = order[k];
            if (againTheGuessedOnes && values_[i].value < best) {
                sharing.ownerEnds();
                continue;
            }
            SearchValue alpha = lowestValue;
            if (best != lowestValue) alpha = best - 1;
            else if (k > 0 && expected != lowestValue) alpha = expected - 1;
            const bool valued = value(search, i, alpha);
            sharing.ownerEnds();
            if (!valued) break;
        }
    }

    // Where the searchers share the turns inside their candidates with the
    // threads that have none left; none when the search runs on one thread.
    TurnSharing* turnSharing() { return sharingOn ? &sharing : nullptr; }

    // Runs the root on at most this many threads: the first candidate alone sets a
    // best for everyone's window, then all share the rest. With a guess at the
    // best, the helpers start at once on the next candidates with the guess as
    // their window until the first is done, and at the end those that the guess
    // left below it but that may reach the best are searched again with the best's
    // window, shared out in the same way. makeSearcher() gives each worker its
    // searcher; the helpers run on helperThreads. Returns the nodes of all of them.
    template <typename MakeSearcher>
    std::uint64_t run(std::size_t threads, MakeSearcher&& makeSearcher, SearchThreads& helperThreads)
    {
        std::uint64_t nodes = 0;
        if (expected == lowestValue) {
            Searcher first = makeSearcher();
            work(first, 1);
            nodes += first.nodes;
        }
        nodes += onThreads(threads, makeSearcher, helperThreads);
        if (expected == lowestValue || stopped || interrupted_) return nodes;
        // In candidate order, which on one thread keeps the work of earlier searches.
        std::vector<std::size_t> guessed;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (!values_[i].exact && values_[i].value != lowestValue) guessed.push_back(i);
        if (guessed.empty()) return nodes;
        order = std::move(guessed);
        next = 0;
        againTheGuessedOnes = true;
        return nodes + onThreads(threads, makeSearcher, helperThreads);
    }

    bool interrupted() const { return interrupted_; }
    const std::vector<CandidateValue>& values() const { return values_; }

    // The candidates that reach the best value, in candidate order.
    RootSearch result(std::uint64_t nodes) const
    {
        RootSearch result;
        result.stopped = stopped;
        result.nodes = nodes;
        if (stopped) return result;
        for (const CandidateValue& c : values_)
            if (c.exact && c.value > result.best) result.best = static_cast<std::int32_t>(c.value);
        for (std::size_t i = 0; i < candidates.size() && result.alternatives.size() < maxAlternatives; ++i)
            if (values_[i].exact && values_[i].value == result.best)
                result.alternatives.push_back({candidates[i], values_[i].replies});
        return result;
    }

    static constexpr std::size_t candidatesLimitless = std::numeric_limits<std::size_t>::max();

private:
    static constexpr bool sharesTurns = requires(Searcher& s, const SharedTurns& t) {
        s.valueSharedTurn(t, std::int32_t{}, SearchValue{});
    };

    // The order's candidates from next on, on at most this many threads: the
    // nodes of all of them.
    template <typename MakeSearcher>
    std::uint64_t onThreads(std::size_t threads, MakeSearcher& makeSearcher, SearchThreads& helperThreads)
    {
        // Helpers are kept busy inside the candidates, so there may be more of them
        // than candidates.
        const std::size_t workers = sharesTurns ? threads : std::min(threads, order.size());
        const std::size_t helpers = workers > 1 ? workers - 1 : 0;
        sharingOn = sharesTurns && helpers > 0;
        std::vector<std::uint64_t> helperNodes(helpers);
        std::uint64_t nodes = 0;
        helperThreads.runBeside(
            helpers,
            [this, &helperNodes, &makeSearcher](std::size_t h) {
                Searcher search = makeSearcher();
                work(search);
                helperNodes[h] = search.nodes;
            },
            [this, &nodes, &makeSearcher] {
                Searcher search = makeSearcher();
                work(search);
                nodes = search.nodes;
            });
        for (std::uint64_t n : helperNodes) nodes += n;
        sharingOn = false;
        return nodes;
    }

    // Values candidate i with alpha; false when the searcher gave up inside it.
    bool value(Searcher& search, std::size_t i, SearchValue alpha)
    {
        CandidateValue c;
        c.value = search.searchCandidate(candidates[i], alpha, c.replies);
        if (search.interrupted()) {
            interrupted_ = true;
            return false;
        }
        c.exact = c.value > alpha;
        values_[i] = c;
        if (c.exact) raiseBest(c.value);
        return true;
    }

    void raiseBest(SearchValue v)
    {
        SearchValue best = bestSoFar.load();
        while (v > best && !bestSoFar.compare_exchange_weak(best, v)) {
        }
    }

    const StopToken& stop;
    const std::vector<std::int32_t>& candidates;
    std::vector<CandidateValue> values_;
    std::vector<std::size_t> order;
    std::atomic<std::size_t> next{0};
    SearchValue expected;
    bool againTheGuessedOnes = false;
    std::atomic<SearchValue> bestSoFar{lowestValue};
    std::atomic<bool> stopped{false};
    std::atomic<bool> interrupted_{false};
    TurnSharing sharing;
    bool sharingOn = false;   // set only while no helper runs
};
