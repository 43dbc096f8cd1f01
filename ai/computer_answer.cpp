// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_answer.h"

#include "ai/penalty_search.h"
#include "game/field.h"
#include "game/turn_patterns.h"

Answer blockedAnswer()
{
    Answer answer;
    answer.doPen = 1;
    return answer;
}

std::vector<Kick> planKicks(Field& field)
{
    std::int32_t value = 0;
    std::vector<KickRecord> chain;
    std::vector<Kick> kicks;
    if (!searchPenaltyKicks(field, value, chain)) return kicks;
    for (const KickRecord& kick : chain) kicks.push_back({kick.direction, kick.length});
    return kicks;
}

Answer answerForTurn(Field& field, const RootAlternative& chosen)
{
    Answer answer;
    for (Direction d : turnPatterns().rows[chosen.row]) {
        answer.steps.push_back(d);
        field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
        // A goal ends the row early, so answer.steps can be shorter than the row; the undo loop
        // below counts those steps.
        if (field.ballInGoal()) break;
    }
    // This has to come before the steps are undone: planKicks searches from the field as the turn
    // leaves it.
    if (chosen.replies == 0 && !field.ballInGoal()) answer.penalty = chosen.kicks.empty() ? planKicks(field) : chosen.kicks;
    // One undo for each step applied, but the first history entry is never undone.
    for (std::size_t i = 0; i < answer.steps.size(); ++i)
        if (field.history.size() > 1) field.undo(false);
    return answer;
}
