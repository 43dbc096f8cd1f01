// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/hint_search.h"

#include "ai/computer_answer.h"
#include "ai/computer_thread.h"
#include "game/random.h"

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
        hint = workOutComputerAnswer(mirrored_, search);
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
