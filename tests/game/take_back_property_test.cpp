// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks Field by random play from fixed seeds. One test applies and takes back each legal turn
// and kick target at a position, comparing snapshots, before playRandomMove advances the game. The
// other passes each random move through the answer encoding and the mirror into a second Field,
// which must stay the point reflection of the first.
constexpr unsigned seed = 20261218;

// Tries lengths 1 to 6 in each step direction from the ball, so the list holds only for the ball's
// present position.
std::vector<std::pair<std::int32_t, std::int32_t>> kickTargets(const Field& field)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> targets;
    for (Direction d : stepDirections)
        for (std::int32_t length = 1; length <= 6; ++length) {
            const std::int32_t tx = field.x + length * dxOf(d), ty = field.y + length * dyOf(d);
            if (field.isPenaltyTarget(tx, ty)) targets.emplace_back(tx, ty);
        }
    return targets;
}

// Plays one random turn (or, when blocked, kicks until a fresh landing) and
// returns the moves as an Answer in this Field's orientation.
Answer playRandomMove(Field& field, std::mt19937& random)
{
    Answer moves;
    const auto legal = listLegalTurns(field);
    if (!legal.empty()) {
        const TurnPattern& row = turnPatterns().rows[legal[random() % legal.size()]];
        for (Direction d : row) {
            EXPECT_NE(field.step(field.x + dxOf(d), field.y + dyOf(d)), 0);
            moves.steps.push_back(d);
            // A goal can fall before the row is used up, so the answer may hold fewer steps than
            // the row.
            if (field.ballInGoal()) break;
        }
        return moves;
    }
    for (;;) {
        const auto targets = kickTargets(field);
        const auto [tx, ty] = targets[random() % targets.size()];
        // Taken before the kick, because direction and length are measured from the point the ball
        // leaves.
        moves.penalty.push_back(directionAndLength(tx - field.x, ty - field.y));
        if (field.penaltyKick(tx, ty) == 1) return moves;
    }
}

TEST(TakeBackProperty, EveryLegalTurnAndKickIsUndoneExactly)
{
    std::mt19937 random(seed);
    int positions = 0;
    for (int game = 0; game < 12; ++game) {
        Field field;
        field.newGame(game % 2 == 0);
        while (!field.ballInGoal() && field.movesMade() < 300) {
            const FieldSnapshot before(field);
            for (std::int32_t row : listLegalTurns(field)) {
                // Unlike playRandomMove this does not stop at a goal: the row is applied whole, so
                // three undos must lead back to the start.
                for (Direction d : turnPatterns().rows[row]) field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
                for (int i = 0; i < 3; ++i) ASSERT_TRUE(field.undo(false));
                ASSERT_EQ(FieldSnapshot(field), before) << "game " << game << " row " << row;
            }
            for (auto [tx, ty] : kickTargets(field)) {
                ASSERT_NE(field.penaltyKick(tx, ty), 0);
                ASSERT_TRUE(field.undoPenaltyKick());
                ASSERT_EQ(FieldSnapshot(field), before) << "game " << game << " kick to " << tx << "," << ty;
            }
            ++positions;
            playRandomMove(field, random);
        }
    }
    // Keeps the test from passing on games that end almost at once: 12 games need about 17
    // positions each.
    EXPECT_GT(positions, 200);
}

// The partner's copy sees every move through the point reflection of the field.
TEST(TakeBackProperty, MirroredAnswersReplayAsTheReflectedGame)
{
    std::mt19937 random(seed + 1);
    Field sender, receiver;
    while (!sender.ballInGoal() && sender.movesMade() < 300) {
        Answer answer = playRandomMove(sender, random);
        const std::vector<std::uint8_t> body = encodeBody(answer);
        Answer received(body.size(), body.data());
        received.mirror();
        for (Direction d : received.steps) ASSERT_NE(receiver.step(receiver.x + dxOf(d), receiver.y + dyOf(d)), 0);
        for (const Kick& k : received.penalty)
            ASSERT_NE(receiver.penaltyKick(receiver.x + k.length * dxOf(k.direction), receiver.y + k.length * dyOf(k.direction)), 0);
        // The reflection is about (11, 15): a sender at (11, 14) needs the receiver at (11, 16).
        ASSERT_EQ(receiver.x, 22 - sender.x);
        ASSERT_EQ(receiver.y, 30 - sender.y);
    }
    for (std::int32_t y = -1; y <= 31; ++y)
        for (std::int32_t x = 0; x < fieldColumns; ++x)
            ASSERT_EQ(receiver.visited[pointIndexOf(22 - x, 30 - y)], sender.visited[pointIndexOf(x, y)]) << x << "," << y;
    // Each copy scores from its own side, so the same play must give opposite signs.
    EXPECT_EQ(receiver.score, -sender.score);
}

} // namespace
