// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/hint_search.h"

#include "ai/computer_answer.h"
#include "ai/turn_choice.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

#include <algorithm>

// Works out a hint by having the computer's own turn choice play the mirrored position.
// workOutHint either plans kicks or goes through restOfTheTurn, which undoes the steps already
// made, searches only the turns that begin with them and cuts those steps from the answer. The
// result is mirrored back to the user's view as the last step, once no stop has been requested.
Strength hintStrength(Strength chosen) { return std::max(chosen, Strength::Classic); }

namespace {

// The steps the side to move has made of its turn, taken back: the turn is then
// chosen whole, among the turns that begin with them.
std::vector<Direction> takeBackTheTurnBegun(Field& field)
{
    std::vector<Direction> made;
    while (field.stepsTakenInTurn() != 0) {
        // The history's last entry holds the point the ball came from, so the direction must be
        // read before the undo. Steps come off last first, hence the insertion at the front to
        // restore the order played.
        const HistoryEntry& last = field.history.back();
        made.insert(made.begin(), directionOf(field.x - last.x, field.y - last.y));
        field.undo(false);
    }
    return made;
}

std::optional<Answer> restOfTheTurn(Field& field, const CandidateSearch& search, const SearchControl& control)
{
    const std::vector<Direction> made = takeBackTheTurnBegun(field);
    if (made.empty()) return workOutComputerAnswer(field, search, control);
    std::vector<std::int32_t> candidates;
    for (const std::int32_t row : listLegalTurns(field)) {
        const TurnPattern& pattern = turnPatterns().rows[row];
        if (std::equal(made.begin(), made.end(), pattern.begin())) candidates.push_back(row);
    }
    if (candidates.empty()) return std::nullopt;
    const TurnChoice choice = chooseTurn(field, candidates, search, control);
    // A stopped search may have compared only some of the candidates, so its choice is dropped.
    if (control.stop.requested()) return std::nullopt;
    Answer answer = answerForTurn(field, choice.chosen, control.stop);
    // With two steps made, the answer loses its first two; the minimum keeps the erase inside an
    // answer shorter than that.
    answer.steps.erase(answer.steps.begin(), answer.steps.begin() + std::min(made.size(), answer.steps.size()));
    return answer;
}

} // namespace

std::optional<Answer> workOutHint(Field& mirrored, bool kickDue, const CandidateSearch& search,
                                  const SearchControl& control)
{
    std::optional<Answer> hint;
    if (kickDue) {
        Answer kicks;
        kicks.penalty = planKicks(mirrored, control.stop);
        if (!kicks.penalty.empty()) hint = kicks;
    } else {
        hint = restOfTheTurn(mirrored, search, control);
        if (hint && hint->doPen == 1) hint.reset();
    }
    if (control.stop.requested() || !hint) return std::nullopt;
    hint->mirror();
    return hint;
}
