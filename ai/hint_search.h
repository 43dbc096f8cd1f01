// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/strength.h"
#include "game/answer.h"
#include "game/field.h"

#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The level a hint is worked out at: the one chosen, but never below Classic.
Strength hintStrength(Strength chosen);

// The hint for the user's side: what the computer would play for that side from
// the user's position, worked out on a thread of its own over the position as the
// other side sees it, which is where the computer plays. A turn, its kicks
// included, or the kick when one is due; the answer is in the user's view. In
// the middle of a turn, the rest of the best turn that begins with the steps made.
class HintSearch {
public:
    HintSearch() = default;
    ~HintSearch() { stop(); }
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;

    // Stops a hint still being worked out, then starts on this one; ready runs
    // on the hint's thread once the hint can be taken.
    void start(const Field& position, bool kickDue, Strength strength, std::function<void()> ready);
    // The search ends at once and its hint is dropped; nothing more is ready.
    void stop();
    // The hint once it is ready, taken only once; none before, and none when
    // the user's side cannot move at all.
    std::optional<Answer> take();

private:
    void work(bool kickDue, CandidateSearch search, const std::function<void()>& ready);

    Field mirrored_;  // its stopRequested stops the search
    std::thread thread_;
    std::mutex mutex_;
    std::optional<Answer> hint_;
};
