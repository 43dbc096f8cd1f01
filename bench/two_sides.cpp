// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/two_sides.h"

#include "ai/computer_answer.h"
#include "ai/penalty_search.h"
#include "bench/positions.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

// Plays two computer players against each other on two mirrored fields. For each move playOut asks
// the mover for an answer on its own view, and replayOnBoth plays it there and then, mirrored, on
// the other view, so that the two stay images of each other. A blocked mover gets the other side's
// planned kicks instead of making a turn. How the game ended is read from the field of sides[0]
// alone.
void SideView::start(bool localFirst)
{
    field.newGame(localFirst);
    line = localFirst ? 'L' : 'C';
}

bool SideView::replay(const Answer& moves)
{
    // Each move is aimed from where the one before left the ball. Those made before a refusal stay
    // played.
    for (Direction d : moves.steps) {
        if (field.step(field.x + dxOf(d), field.y + dyOf(d)) == stepRefused) return false;
        appendStep(line, d);
    }
    for (const Kick& k : moves.penalty) {
        // Direction 8 with length 6 aims at x + 6, y + 6.
        if (field.penaltyKick(field.x + k.length * dxOf(k.direction), field.y + k.length * dyOf(k.direction)) == kickRefused)
            return false;
        appendKick(line, k);
    }
    return true;
}

Answer plannedKicks(Field& field)
{
    Answer kicks;
    std::int32_t value = 0;
    std::vector<KickRecord> chain;
    searchPenaltyKicks(field, value, chain);
    for (const KickRecord& r : chain) kicks.penalty.push_back({r.direction, r.length});
    return kicks;
}

Answer randomTurn(Field& field, std::mt19937& random)
{
    Answer answer;
    const std::vector<std::int32_t> legal = listLegalTurns(field);
    if (legal.empty()) return blockedAnswer();
    // The steps are really made, because each starts where the last one ended and a goal cuts the
    // turn short; they are taken back below.
    for (Direction d : turnPatterns().rows[legal[random() % legal.size()]]) {
        answer.steps.push_back(d);
        field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
        if (field.ballInGoal()) break;
    }
    for (std::size_t i = 0; i < answer.steps.size(); ++i) field.undo(false);
    return answer;
}

namespace {

// Moves made by one view reach the other mirrored.
bool replayOnBoth(SideView& mover, SideView& other, Answer moves)
{
    // The mover replays first, while the moves are still in its own orientation.
    if (!mover.replay(moves)) return false;
    moves.mirror();
    return other.replay(moves);
}

} // namespace

GameEnd playOut(SideView (&sides)[2], std::int32_t toMove, const SideMove& move,
                const std::function<void(SideView&)>& beforeMove)
{
    Field& first = sides[0].field;
    std::size_t turns = 0;
    bool noKick = false;
    auto ended = [&](std::int32_t winner, bool refused = false) {
        // Without a goal, a refusal or a missing kick, only the turn count can have ended the
        // loop.
        const bool atTurnLimit = !refused && !noKick && winner < 0;
        return GameEnd{winner, turns, refused, atTurnLimit, first.movesMade()};
    };
    while (!first.ballInGoal() && turns < maxGameTurns) {
        SideView& mover = sides[toMove];
        SideView& other = sides[1 - toMove];
        if (beforeMove) beforeMove(mover);
        // An answer with doPen uses up a turn number too.
        const Answer answer = move(mover, turns++);
        if (answer.doPen) {
            // The blocked side stays to move once the other has kicked.
            const Answer kicks = plannedKicks(other.field);
            if (kicks.penalty.empty()) {
                noKick = true;
                break;
            }
            if (!replayOnBoth(other, mover, kicks)) return ended(-1, true);
            continue;
        }
        const bool wholeTurn = answer.steps.size() == stepsPerTurn;
        if (!replayOnBoth(mover, other, answer) || (!wholeTurn && !first.ballInGoal())) return ended(-1, true);
        toMove = 1 - toMove;
    }
    // Each side attacks the bottom goal of its own view, so a goal of side 1 is in the top one
    // here.
    if (first.ballInBottomGoal()) return ended(0);
    if (first.ballInTopGoal()) return ended(1);
    return ended(-1);
}
