// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer_check.h"

#include "game/field.h"
#include "game/legal_turns.h"

namespace {

// Tests an answer by playing it on a scratch copy of the position and stops at the first fault,
// which it returns as text. Status, doPen and the number of steps are checked before anything is
// played, then each step, then the kicks. stepFault and kicksFault move the ball on the copy, so
// each move is judged from where the one before ended.
bool sideToMoveIsBlocked(const Field& field) { return listLegalTurns(field).empty(); }

std::optional<std::string> stepFault(Field& field, Direction d)
{
    // Code 4 and the codes outside 0..8 lead to no neighbouring point.
    if (!isStepDirection(d)) return "a step in no direction (" + std::to_string(d) + ")";
    if (field.step(field.x + dxOf(d), field.y + dyOf(d)) == stepRefused) return "a step the rules refuse";
    return std::nullopt;
}

// The kicks of the answer, from the point where the steps left the ball.
std::optional<std::string> kicksFault(Field& field, const std::vector<Kick>& kicks)
{
    bool kickDue = sideToMoveIsBlocked(field);
    for (std::size_t i = 0; i < kicks.size(); ++i) {
        const Kick& kick = kicks[i];
        if (!kickDue) return "a kick while nobody is blocked";
        if (!isStepDirection(kick.direction)) return "a kick in no direction";
        // Direction and length are both bounded before they are multiplied, so a received length
        // cannot overflow the target.
        if (kick.length < 1 || kick.length > longestKick) return "a kick of length " + std::to_string(kick.length);
        const KickResult landing =
            field.penaltyKick(field.x + kick.length * dxOf(kick.direction), field.y + kick.length * dyOf(kick.direction));
        if (landing == kickRefused) return "a kick the rules refuse";
        // A goal leaves nothing more to play, so it is accepted only on the last kick.
        if (field.ballInGoal()) return i + 1 == kicks.size() ? std::nullopt : std::optional<std::string>("moves after a goal");
        // After a landing on an entered point another kick is due; after a fresh one only when the
        // side to move is blocked there.
        kickDue = landing == kickLandedOnEntered || sideToMoveIsBlocked(field);
    }
    if (kickDue) return kicks.empty() ? "no kick for a blocked side" : "the kicks end before a fresh landing";
    return std::nullopt;
}

} // namespace

std::optional<std::string> findAnswerFault(const Field& position, const Answer& answer)
{
    if (answer.status != 0) return "status " + std::to_string(answer.status);
    if (answer.doPen == 1) {
        if (!answer.steps.empty() || !answer.penalty.empty()) return "moves beside doPen";
        if (!sideToMoveIsBlocked(position)) return "doPen while a turn is open";
        return std::nullopt;
    }
    if (answer.doPen != 0) return "doPen " + std::to_string(answer.doPen);
    if (answer.steps.size() > stepsPerTurn) return std::to_string(answer.steps.size()) + " steps";

    Field field;
    field.copyPositionFrom(position);
    for (std::size_t i = 0; i < answer.steps.size(); ++i) {
        if (auto fault = stepFault(field, answer.steps[i])) return fault;
        if (field.ballInGoal()) {
            if (i + 1 < answer.steps.size() || !answer.penalty.empty()) return "moves after a goal";
            return std::nullopt;
        }
    }
    // Reached only when no step found a goal, so a shorter turn is a fault.
    if (answer.steps.size() < stepsPerTurn) return std::to_string(answer.steps.size()) + " steps without a goal";
    return kicksFault(field, answer.penalty);
}

std::optional<std::string> findKicksAnswerFault(const Field& position, const Answer& answer)
{
    // Here too doPen 1 passes only when the position has no legal turn.
    if (answer.doPen != 0 || answer.status != 0) return findAnswerFault(position, answer);
    if (!answer.steps.empty()) return "steps where kicks are due";
    Field field;
    field.copyPositionFrom(position);
    return kicksFault(field, answer.penalty);
}

// Equal means status 0, doPen 0 and both lists empty, so an answer with doPen 1 is no goal reply.
bool isGoalReply(const Answer& answer) { return answer == Answer{}; }
