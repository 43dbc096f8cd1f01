// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <atomic>
#include <cstddef>
#include <functional>

// How the owner of a search tells it to give up: set by the owner, read by every
// thread of the search, often, so it is a plain atomic flag.
class StopToken {
public:
    void request() { requested_ = true; }
    void withdraw() { requested_ = false; }
    bool requested() const { return requested_; }

private:
    std::atomic<bool> requested_{false};
};

// Where the helpers of a root search run.
class SearchThreads {
public:
    virtual ~SearchThreads() = default;
    // Runs own on the calling thread and job(0) .. job(helpers - 1) beside it, and
    // returns once all of them have ended. A job that gets no thread is not run:
    // the root search's shared counter leaves its share to those that run.
    virtual void runBeside(std::size_t helpers, const std::function<void(std::size_t)>& job,
                           const std::function<void()>& own) = 0;
};

// A token that nobody requests: for searches that always run to their end.
const StopToken& neverStopped();
// A thread started for each helper and joined at the end: for searches outside
// the computer player (tests, benchmarks), which has parked threads of its own.
SearchThreads& threadPerHelper();

// What a search is run with: its stop token and where its helpers run.
struct SearchControl {
    const StopToken& stop = neverStopped();
    SearchThreads& threads = threadPerHelper();
};
