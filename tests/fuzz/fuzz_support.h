// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/session.h"
#include "game/turn_patterns.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

// What the fuzz targets share: a check that stops the run as a finding, the
// take-back of a whole game, and the moves of both sides drawn from the input.
namespace fuzz {

inline void require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

// Every entry after the start entry is taken back, kicks whole.
inline void takeEverythingBack(Field& field)
{
    while (field.history.size() > 1) {
        const bool kick = field.history.back().kind == EntryKind::KickPoint;
        require(kick ? field.undoPenaltyKick() : field.undo(false), "a move that cannot be taken back");
    }
}

inline std::vector<std::pair<std::int32_t, std::int32_t>> kickTargets(const Field& field)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> targets;
    for (Direction d : stepDirections)
        for (std::int32_t length = 1; length <= longestKick; ++length) {
            const std::int32_t tx = field.x + length * dxOf(d), ty = field.y + length * dyOf(d);
            if (field.isPenaltyTarget(tx, ty)) targets.emplace_back(tx, ty);
        }
    return targets;
}

// The user's side plays a legal turn, or its kicks, chosen by the input, with
// clicks as the mouse would make them. False when it has nothing to play.
inline bool playUserTurn(GameSession& session, FuzzedDataProvider& in)
{
    Field& field = *session.field();
    while (!session.awaitingOpponent() && !field.ballInGoal() && session.opponent().kind() == OpponentKind::partner) {
        if (session.penaltyPending()) {
            const auto targets = kickTargets(field);
            if (targets.empty()) return false;
            const auto [tx, ty] = targets[in.ConsumeIntegralInRange<std::size_t>(0, targets.size() - 1)];
            session.onPointClicked(tx, ty);
            continue;
        }
        const std::vector<std::int32_t> legal = listLegalTurns(field);
        if (legal.empty()) return false;
        const TurnPattern& row = turnPatterns().rows[legal[in.ConsumeIntegralInRange<std::size_t>(0, legal.size() - 1)]];
        for (Direction d : row) {
            session.onPointClicked(field.x + dxOf(d), field.y + dyOf(d));
            if (field.ballInGoal() || session.awaitingOpponent()) break;
        }
    }
    return true;
}

// A partner's answer in this copy's view: most often a legal turn or kick with
// some of its values changed to anything at all, so that the deep positions are
// reached and the edges of the rules are tried there.
inline Answer partnerAnswer(FuzzedDataProvider& in, const Field& field)
{
    Answer answer;
    if (in.ConsumeIntegralInRange(0, 15) == 0) answer.status = in.ConsumeIntegral<std::uint32_t>();
    if (in.ConsumeIntegralInRange(0, 15) == 0) answer.doPen = in.ConsumeIntegral<std::uint8_t>();
    const std::vector<std::int32_t> legal = listLegalTurns(field);
    if (!legal.empty()) {
        const TurnPattern& row = turnPatterns().rows[legal[in.ConsumeIntegralInRange<std::size_t>(0, legal.size() - 1)]];
        answer.steps.assign(row.begin(), row.end());
    } else {
        answer.doPen = in.ConsumeIntegralInRange(0, 3) == 0 ? in.ConsumeIntegral<std::uint8_t>() : 1;
    }
    const std::size_t steps = in.ConsumeIntegralInRange<std::size_t>(0, 7);
    if (in.ConsumeIntegralInRange(0, 3) == 0) answer.steps.resize(steps, in.ConsumeIntegral<Direction>());
    for (Direction& d : answer.steps)
        if (in.ConsumeIntegralInRange(0, 7) == 0) d = in.ConsumeIntegral<Direction>();
    const std::size_t kicks = in.ConsumeIntegralInRange<std::size_t>(0, 3);
    for (std::size_t i = 0; i < kicks; ++i)
        answer.penalty.push_back({in.ConsumeIntegralInRange<Direction>(-1, 9), in.ConsumeIntegralInRange<std::int32_t>(-1, 7)});
    if (in.ConsumeIntegralInRange(0, 15) == 0 && !answer.penalty.empty())
        answer.penalty.back().length = in.ConsumeIntegral<std::int32_t>();
    return answer;
}

// How many history entries an answer adds when it is replayed whole.
inline std::size_t entriesOf(const Answer& answer)
{
    std::size_t entries = answer.steps.size();
    for (const Kick& kick : answer.penalty) entries += static_cast<std::size_t>(kick.length);
    return entries;
}

} // namespace fuzz
