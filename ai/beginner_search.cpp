// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/beginner_search.h"

#include "ai/search_board.h"
#include "game/field.h"

#include <algorithm>

namespace {

// Half a goal mouth's weight: what lies between a turn that scores (or concedes)
// and one that does not.
constexpr std::int32_t pointlessMargin = 5000;

struct ValuedCandidate {
    RootAlternative alternative;
    std::int32_t value;
};

} // namespace

RootSearch beginnerCandidates(Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control)
{
    field.searchDepth = 1;
    RootSearch result;
    if (control.stop.requested()) {
        result.stopped = true;
        return result;
    }
    SearchBoard board(field);
    std::vector<ValuedCandidate> valued;
    for (std::int32_t row : candidates) {
        // Read before play changes it, since takeBack needs the earlier score to restore the board
        // for the next candidate.
        const std::int32_t scoreBefore = board.score;
        board.play(row);
        std::int32_t replies = 0;
        board.forEachLegalRow([&replies](std::int32_t, std::int32_t) { ++replies; });
        valued.push_back({{row, replies}, board.score + (replies == 0 ? freedomBonus : 0)});
        board.takeBack(row, scoreBefore);
    }
    result.nodes = candidates.size();
    // With no candidates there is no front element to read below, so the result goes back without
    // alternatives.
    if (valued.empty()) return result;
    std::stable_sort(valued.begin(), valued.end(),
                     [](const ValuedCandidate& a, const ValuedCandidate& b) { return a.value > b.value; });
    result.best = valued.front().value;
    // Rounded up, so that a single candidate still counts as a half: 1 gives 1, 4 gives 2, 5 gives
    // 3.
    const std::size_t betterHalf = (valued.size() + 1) / 2;
    // The values are in falling order, so the first one too far below the best ends the loop. With
    // a best of 5200, 201 stays and 200 is out.
    for (std::size_t i = 0; i < betterHalf && valued[i].value > result.best - pointlessMargin; ++i)
        result.alternatives.push_back(valued[i].alternative);
    return result;
}
