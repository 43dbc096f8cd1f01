// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/traps.h"

#include "ai/kick_reach.h"
#include "ai/search_board.h"
#include "ai/turn_choice.h"
#include "game/field.h"
#include "game/legal_turns.h"

#include <array>

namespace {

// Finds turns that lose at once by playing the turn and then each reply on a search board, and
// scores a search by how often it avoids them. safeTurns and scoreOnTraps both rest on
// losesAtOnce, which asks replyWins about one reply after the other. The two values are compared
// with what goalReachedBy returns, where 0 means that no goal is reached.
constexpr std::int32_t computersGoal = 1, othersGoal = -1;

bool replyWins(SearchBoard& board, std::int32_t reply)
{
    if (const std::int32_t goal = board.goalReachedBy(reply)) return goal == othersGoal;
    const std::int32_t scoreBefore = board.score;
    board.play(reply);
    const bool wins = !board.canMove() && kicksCanScore(board, othersGoal);
    // The next reply must find the board as this one did.
    board.takeBack(reply, scoreBefore);
    return wins;
}

} // namespace

bool losesAtOnce(const Field& field, std::int32_t row)
{
    SearchBoard board(field);
    if (const std::int32_t goal = board.goalReachedBy(row)) return goal != computersGoal;
    board.play(row);
    std::array<std::int32_t, turnPatternCount> replies;
    std::size_t n = 0;
    // Collected first, because replyWins plays on this same board and would change it during the
    // walk.
    board.forEachLegalRow([&](std::int32_t reply, std::int32_t) { replies[n++] = reply; });
    for (std::size_t i = 0; i < n; ++i)
        if (replyWins(board, replies[i])) return true;
    return false;
}

std::vector<std::int32_t> safeTurns(const Field& field)
{
    std::vector<std::int32_t> safe;
    for (std::int32_t row : listLegalTurns(field))
        if (!losesAtOnce(field, row)) safe.push_back(row);
    return safe;
}

TrapScore scoreOnTraps(const std::vector<PositionLine>& traps, const CandidateSearch& search)
{
    TrapScore score;
    Field field;
    for (const PositionLine& line : traps) {
        replayPosition(field, line);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        // Not counted, so positions holds only those in which a choice was made.
        if (candidates.empty()) continue;
        ++score.positions;
        const TurnChoice choice = chooseTurnFor(field, candidates, 0, search);
        if (!losesAtOnce(field, choice.chosen.row)) ++score.safe;
    }
    return score;
}
