// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/field.h"
#include "game/legal_turns.h"
#include "tests/support/field_snapshot.h"
#include "tests/support/random_user.h"

#include <gtest/gtest.h>

namespace {

FieldPoint mirrored(FieldPoint p) { return {fieldColumns - 1 - p.x, fieldRows - 1 - p.y}; }

// Random games played on a Field and, each move reflected, on the other side's
// Field, as the two copies of a partner game play them: after every move the
// mirrored position of the first is the second, and mirroring twice gives the
// first back. Kicks come whenever a side is blocked, and repeated ones too.
TEST(FieldMirror, TheMirroredPositionIsTheGameThatTheOtherSideSees)
{
    int kicks = 0;
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        RandomUser player(seed);
        Field game, otherSide, mirror, back;
        game.newGame(seed % 2 == 0);
        otherSide.newGame(seed % 2 != 0);
        bool kickDue = false;
        for (int move = 0; move < 400 && !game.ballInGoal(); ++move) {
            if ((game.phase + game.movesMade()) % 3 == 0) kickDue = listLegalTurns(game).empty();
            const FieldPoint target = player.next(game, kickDue);
            const FieldPoint other = mirrored(target);
            if (kickDue) {
                const std::int32_t landing = game.penaltyKick(target.x, target.y);
                ASSERT_EQ(otherSide.penaltyKick(other.x, other.y), landing);
                kickDue = landing == -1;
                ++kicks;
            } else {
                ASSERT_NE(game.step(target.x, target.y), 0) << "seed " << seed << ", move " << move;
                ASSERT_NE(otherSide.step(other.x, other.y), 0);
            }
            mirror.copyMirroredPositionFrom(game);
            ASSERT_TRUE(FieldSnapshot(mirror) == FieldSnapshot(otherSide)) << "seed " << seed << ", move " << move;
            back.copyMirroredPositionFrom(mirror);
            ASSERT_TRUE(FieldSnapshot(back) == FieldSnapshot(game)) << "seed " << seed << ", move " << move;
        }
        EXPECT_TRUE(game.ballInGoal()) << "seed " << seed;
    }
    EXPECT_GT(kicks, 0) << "the games had kicks";
}

} // namespace
