// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_player.h"

#include "ai/computer_answer.h"
#include "ai/hint_search.h"
#include "game/random.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The most helpers any level takes beside the search's own thread.
std::size_t helpersNeeded()
{
    std::size_t threads = 1;
    for (Strength s : allStrengths) threads = std::max(threads, gameThreads(s));
    return threads - 1;
}

} // namespace

ComputerPlayer::ComputerPlayer() : helpers_(helpersNeeded()), searcher_(1) {}

ComputerPlayer::~ComputerPlayer() { stop(); }

void ComputerPlayer::startTurn(const Field& position, Strength strength, AnswerReady ready)
{
    startTurn(position, searchAt(strength), std::move(ready));
}

void ComputerPlayer::startTurn(const Field& position, CandidateSearch search, AnswerReady ready)
{
    startAnswer(
        position, [this, search = std::move(search)] { return workOutComputerAnswer(position_, search, {stop_, helpers_}); },
        std::move(ready));
}

void ComputerPlayer::startKicks(const Field& position, AnswerReady ready)
{
    startAnswer(position, [this] { return workOutKicks(position_, stop_); }, std::move(ready));
}

void ComputerPlayer::startAnswer(const Field& position, std::function<std::optional<Answer>()> work, AnswerReady ready)
{
    endRunning();
    position_.copyPositionFrom(position);
    start(Work::turn, [this, work = std::move(work), ready = std::move(ready)] {
        std::optional<Answer> answer = work();
        searchDepth_ = position_.searchDepth;
        thinking_ = false;
        if (answer && !stop_.requested()) ready(std::move(*answer));
    });
}

void ComputerPlayer::startHint(const Field& position, bool kickDue, Strength strength, HintReady ready)
{
    endRunning();
    position_.copyMirroredPositionFrom(position);
    start(Work::hint, [this, kickDue, search = searchAt(hintStrength(strength)), ready = std::move(ready)] {
        std::optional<Answer> hint = workOutHint(position_, kickDue, search, {stop_, helpers_});
        if (!stop_.requested()) ready(std::move(hint));
    });
}

bool ComputerPlayer::stop()
{
    endRunning();
    running_ = Work::none;
    return std::exchange(turnSinceStop_, false);
}

void ComputerPlayer::stopHint()
{
    if (running_ != Work::hint) return;
    endRunning();
    running_ = Work::none;
}

// Seeded per search as the game's own choices are, so that QUILLET_SEED replays
// a game, its hints included. Without it the seed is the clock's and the thread's:
// every search on the one searcher thread, so a hint asked again within the same
// second is the same hint.
void ComputerPlayer::start(Work work, std::function<void()> job)
{
    stop_.withdraw();
    running_ = work;
    if (work == Work::turn) {
        thinking_ = true;
        turnSinceStop_ = true;
    }
    const bool handed = searcher_.hand(search_, [job = std::move(job)] {
        seedRandom(replayableSeed());
        job();
    });
    // The searcher is parked once the last search has been waited for.
    if (!handed) {
        thinking_ = false;
        throw std::logic_error("ComputerPlayer: no parked worker");
    }
}

void ComputerPlayer::endRunning()
{
    stop_.request();
    searcher_.wait(search_);
    thinking_ = false;
}
