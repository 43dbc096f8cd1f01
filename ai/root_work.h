// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

// The root of the alpha-beta searches: the candidates shared out among workers one
// at a time, each searched with alpha one below the best value found by any worker
// so far. That is never above one below the final best, so every candidate that
// reaches the final best gets its exact value, whoever searched it and in whichever
// order, and the alternatives are those of the plain search.
//
// A Searcher has searchCandidate(row, alpha, replies) -> value (exact when above
// alpha), nodes, and interrupted(), true once it gave up in the middle of a
// candidate (the value is then meaningless).

using SearchValue = std::int64_t;   // windows reach one below the least int32
constexpr SearchValue lowestValue = std::numeric_limits<SearchValue>::min();
constexpr SearchValue highestValue = std::numeric_limits<SearchValue>::max();

struct CandidateValue {
    SearchValue value = lowestValue;
    bool exact = false;   // false: the candidate is below the best, by how much unknown
    std::int32_t replies = 0;
};

template <typename Searcher>
class RootWork {
public:
    // order: the indices of the candidates in the order to search them. expected:
    // a guess at the best value, or lowestValue for none; with a guess the helpers
    // need not wait for the first candidate (see run).
    RootWork(const std::atomic<bool>& stopRequested, const std::vector<std::int32_t>& candidates,
             std::vector<std::size_t> order, SearchValue expected = lowestValue)
        : stopRequested(stopRequested), candidates(candidates), values_(candidates.size()), order(std::move(order)),
          expected(expected)
    {
    }

    // One worker's share, at most limit candidates.
    void work(Searcher& search, std::size_t limit = candidatesLimitless)
    {
        for (std::size_t taken = 0; taken < limit; ++taken) {
            if (stopRequested) {
                stopped = true;
                break;
            }
            const std::size_t k = next++;
            if (k >= candidates.size()) break;
            // The best so far sets the window; before there is one, the guess does
            // for all but the first candidate.
            const SearchValue best = bestSoFar.load();
            SearchValue alpha = lowestValue;
            if (best != lowestValue) alpha = best - 1;
            else if (k > 0 && expected != lowestValue) alpha = expected - 1;
            if (!value(search, order[k], alpha)) break;
        }
    }

    // Runs the root on at most this many threads: the first candidate alone sets a
    // best for everyone's window, then all share the rest. With a guess at the
    // best, the helpers start at once on the next candidates with the guess as
    // their window until the first is done, and at the end those that the guess
    // left below it but that may reach the best are searched again with the best's
    // window. makeSearcher() gives each worker its searcher; startThread, when
    // given, starts the helpers. Returns the nodes of all of them.
    template <typename MakeSearcher>
    std::uint64_t run(std::size_t threads, MakeSearcher&& makeSearcher, const SearchThreadStarter& startThread = {})
    {
        std::uint64_t nodes = 0;
        if (expected == lowestValue) {
            Searcher first = makeSearcher();
            work(first, 1);
            nodes += first.nodes;
        }
        const std::size_t workers = std::min(threads, candidates.size());
        const std::size_t helpers = workers > 1 ? workers - 1 : 0;
        std::vector<std::uint64_t> helperNodes(helpers);
        std::vector<std::thread> helperThreads;
        try {
            for (std::size_t h = 0; h < helpers; ++h) {
                auto job = [this, &helperNodes, &makeSearcher, h] {
                    Searcher search = makeSearcher();
                    work(search);
                    helperNodes[h] = search.nodes;
                };
                helperThreads.push_back(startThread ? startThread(job) : std::thread(job));
            }
        } catch (const std::system_error&) {
            // The candidates are taken from a shared counter, so the threads that did
            // start (this one at least) search the ones a missing helper would have.
        }
        Searcher search = makeSearcher();
        work(search);
        nodes += search.nodes;
        for (std::thread& t : helperThreads) t.join();
        for (std::uint64_t n : helperNodes) nodes += n;
        if (expected != lowestValue) nodes += valueAgainTheGuessedOnes(makeSearcher());
        return nodes;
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

    // A candidate below the guess has its value as an upper bound: it needs the
    // best's window only when that bound reaches the best.
    std::uint64_t valueAgainTheGuessedOnes(Searcher&& search)
    {
        for (std::size_t i = 0; i < candidates.size() && !stopped && !interrupted_; ++i) {
            if (stopRequested) {
                stopped = true;
                break;
            }
            const CandidateValue& c = values_[i];
            if (c.exact || c.value == lowestValue || c.value < bestSoFar.load()) continue;
            if (!value(search, i, bestSoFar.load() - 1)) break;
        }
        return search.nodes;
    }

    void raiseBest(SearchValue v)
    {
        SearchValue best = bestSoFar.load();
        while (v > best && !bestSoFar.compare_exchange_weak(best, v)) {
        }
    }

    const std::atomic<bool>& stopRequested;
    const std::vector<std::int32_t>& candidates;
    std::vector<CandidateValue> values_;
    std::vector<std::size_t> order;
    std::atomic<std::size_t> next{0};
    SearchValue expected;
    std::atomic<SearchValue> bestSoFar{lowestValue};
    std::atomic<bool> stopped{false};
    std::atomic<bool> interrupted_{false};
};
