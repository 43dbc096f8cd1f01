// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/hint_search.h"

#include "ai/computer_answer.h"
#include "ai/computer_thread.h"
#include "game/legal_turns.h"
#include "game/random.h"
#include "game/turn_patterns.h"

#include <algorithm>
#include <utility>

Strength hintStrength(Strength chosen) { return std::max(chosen, Strength::Classic); }

void HintSearch::start(const Field& position, bool kickDue, Strength strength, std::function<void()> ready)
{
    stop();
    mirrored_.copyMirroredPositionFrom(position);
    mirrored_.stopRequested = false;
    thread_ = std::thread(&HintSearch::work, this, kickDue, searchAt(hintStrength(strength)), std::move(ready));
}

void HintSearch::stop()
{
    mirrored_.stopRequested = true;
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    hint_.reset();
}

std::optional<Answer> HintSearch::take()
{
    std::lock_guard lock(mutex_);
    return std::exchange(hint_, std::nullopt);
}

namespace {

// The steps the side to move has made of its turn, taken back: the turn is then
// chosen whole, among the turns that begin with them.
std::vector<Direction> takeBackTheTurnBegun(Field& field)
{
    std::vector<Direction> made;
    while (field.stepsTakenInTurn() != 0) {
        const HistoryEntry& last = field.history.back();
        made.insert(made.begin(), directionOf(field.x - last.x, field.y - last.y));
        field.undo(false);
    }
    return made;
}

std::optional<Answer> restOfTheTurn(Field& field, CandidateSearch search)
{
    const std::vector<Direction> made = takeBackTheTurnBegun(field);
    if (made.empty()) return workOutComputerAnswer(field, search);
    std::vector<std::int32_t> candidates;
    for (const std::int32_t row : listLegalTurns(field)) {
        const TurnPattern& pattern = turnPatterns().rows[row];
        if (std::equal(made.begin(), made.end(), pattern.begin())) candidates.push_back(row);
    }
    if (candidates.empty()) return std::nullopt;
    const TurnChoice choice = chooseTurn(field, candidates, search);
    if (field.stopRequested) return std::nullopt;
    Answer answer = answerForTurn(field, choice.chosen);
    answer.steps.erase(answer.steps.begin(), answer.steps.begin() + std::min(made.size(), answer.steps.size()));
    return answer;
}

} // namespace

// Seeded as the computer's own thread is, so that a seeded game's hint is the
// turn its computer would choose.
void HintSearch::work(bool kickDue, CandidateSearch search, const std::function<void()>& ready)
{
    seedRandom(replayableSeed());
    std::optional<Answer> hint;
    if (kickDue) {
        Answer kicks;
        kicks.penalty = planKicks(mirrored_);
        if (!kicks.penalty.empty()) hint = kicks;
    } else {
        hint = restOfTheTurn(mirrored_, search);
        if (hint && hint->doPen == 1) hint.reset();
    }
    if (mirrored_.stopRequested || !hint) return;
    hint->mirror();
    {
        std::lock_guard lock(mutex_);
        hint_ = std::move(hint);
    }
    ready();
}
