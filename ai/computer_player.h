// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/search_control.h"
#include "ai/strength.h"
#include "ai/worker_pool.h"
#include "game/answer.h"
#include "game/field.h"

#include <atomic>
#include <functional>
#include <optional>

// Where the computer player hands an answer: on its searcher thread.
using AnswerReady = std::function<void(Answer)>;
// Where it hands a hint: on its searcher thread; none when the user's side cannot move.
using HintReady = std::function<void(std::optional<Answer>)>;

// The computer's moves, worked out off the caller's thread. Each search runs on a
// copy of the position taken when it starts, so the caller's Field may change
// meanwhile; one search at a time, on the searcher, a thread started with the
// player and parked between searches, which seeds its generator with
// replayableSeed() for each; the helpers of its root searches, as many as the
// level with the most threads takes, are parked workers of their own. The start
// functions, stop and stopHint are called from one thread, the owner's, never
// from inside a ready; thinking and stopRequested from any.
class ComputerPlayer {
public:
    ComputerPlayer();
    // Stops, then ends and joins the workers.
    ~ComputerPlayer();
    ComputerPlayer(const ComputerPlayer&) = delete;
    ComputerPlayer& operator=(const ComputerPlayer&) = delete;

    // The answer of the side to move in position at strength (the blocked answer
    // when that side has no legal turn); ready gets it unless stopped first. A
    // search still running is stopped first, as by every start.
    void startTurn(const Field& position, Strength strength, AnswerReady ready);
    // The same with a root search of the caller's (tests, benchmarks).
    void startTurn(const Field& position, CandidateSearch search, AnswerReady ready);
    // Only the kicks of a side to move whose opponent is blocked (self-play): the
    // planned kicks, or the blocked answer when no chain of kicks exists.
    void startKicks(const Field& position, AnswerReady ready);
    // The hint for the side to move (workOutHint at hintStrength(strength)), in the
    // caller's view.
    void startHint(const Field& position, bool kickDue, Strength strength, HintReady ready);

    // Ends what is being worked out at once: once it returns no ready of it runs or
    // is still running. Never waits on a clock, but a ready that is running is
    // waited for. True when a turn or kicks were started since the last stop, so
    // that their answer may have been handed over.
    bool stop();
    // Stops a hint being worked out; a turn or kicks go on.
    void stopHint();
    // A turn or kicks are being worked out (until just before ready gets the answer).
    bool thinking() const { return thinking_; }
    // Any thread: a stop of the search under way has been asked for, so a ready
    // that paces its hand-over may hurry.
    bool stopRequested() const { return stop_.requested(); }
    // Any thread, once an answer has been handed over: the depth in turns that the
    // search of that turn reached (Field::searchDepth of the player's copy).
    std::int32_t searchDepth() const { return searchDepth_; }

private:
    enum class Work { none, turn, hint };
    // A turn or kicks on a copy of position: what work gives, handed to ready.
    void startAnswer(const Field& position, std::function<std::optional<Answer>()> work, AnswerReady ready);
    void start(Work work, std::function<void()> job);
    void endRunning();

    Field position_;
    StopToken stop_;
    std::atomic<bool> thinking_{false};
    std::atomic<std::int32_t> searchDepth_{0};
    Work running_ = Work::none;          // the owner's: what was started last
    bool turnSinceStop_ = false;         // the owner's
    WorkerPool::Batch search_;
    // Last: their threads end before what they use goes.
    WorkerPool helpers_;
    WorkerPool searcher_;                // one thread, for the search itself
};
