// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_answer.h"

#include "ai/penalty_search.h"
#include "ai/turn_choice.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

Answer blockedAnswer()
{
    Answer answer;
    answer.doPen = 1;
    return answer;
}

std::vector<Kick> planKicks(Field& field, const StopToken& stop)
{
    std::int32_t value = 0;
    std::vector<KickRecord> chain;
    std::vector<Kick> kicks;
    // A failed search gives an empty list, whether no chain exists or a stop came; callers tell
    // the two apart by asking the token.
    if (!searchPenaltyKicks(field, value, chain, stop)) return kicks;
    for (const KickRecord& kick : chain) kicks.push_back({kick.direction, kick.length});
    return kicks;
}

Answer answerForTurn(Field& field, const RootAlternative& chosen, const StopToken& stop)
{
    Answer answer;
    // The steps are really played on the Field, because the kicks below have to be planned from
    // where the turn leaves the ball.
    for (Direction d : turnPatterns().rows[chosen.row]) {
        answer.steps.push_back(d);
        field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
        if (field.ballInGoal()) break;
    }
    if (chosen.replies == 0 && !field.ballInGoal())
        answer.penalty = chosen.kicks.empty() ? planKicks(field, stop) : chosen.kicks;
    // One undo for each step played, after the kicks are planned; the size check keeps the first
    // history entry in place.
    for (std::size_t i = 0; i < answer.steps.size(); ++i)
        if (field.history.size() > 1) field.undo(false);
    return answer;
}

std::optional<Answer> workOutComputerAnswer(Field& field, const CandidateSearch& search, const SearchControl& control)
{
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    const TurnChoice choice = chooseTurn(field, candidates, search, control);
    if (control.stop.requested()) return std::nullopt;
    Answer answer = answerForTurn(field, choice.chosen, control.stop);
    // A stop during the kick planning leaves the penalty empty, so the answer may be incomplete
    // and is dropped.
    if (control.stop.requested()) return std::nullopt;
    return answer;
}

std::optional<Answer> workOutKicks(Field& field, const StopToken& stop)
{
    Answer answer;
    answer.penalty = planKicks(field, stop);
    // Asked before the empty check: a stopped plan is empty too and would otherwise pass for a
    // blocked answer.
    if (stop.requested()) return std::nullopt;
    if (answer.penalty.empty()) return blockedAnswer();
    return answer;
}
