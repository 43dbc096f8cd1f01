// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/session.h"
#include "session_test_window.h"
#include "tests/support/random_user.h"

#include <gtest/gtest.h>

namespace {

// Plays one whole game through the session, a seeded random user against the computer opponent, by
// clicking on the user's turns and delivering one posted message at a time on the others.
TEST(WholeGame, AgainstTheComputerUntilAGoalAndTheQuestionEndsTheProgram)
{
    SessionFixture f;
    f.window.playAgain = false;
    f.session.startGame(true);
    RandomUser user(20240607);
    // The cap counts clicks and delivered messages alike; a game still open after 1500 of them
    // fails the goal question check below instead of looping on.
    for (int moves = 0; moves < 1500 && f.window.closes == 0; ++moves) {
        if (f.session.awaitingOpponent()) {
            ASSERT_TRUE(f.window.deliverOne(f.session)) << "the computer answers";
            continue;
        }
        // After a hand-over the Field is the computer's: only the drawing tells.
        const std::size_t drawn = f.window.moves.size();
        f.click(user.next(f.field(), f.session.penaltyPending()));
        ASSERT_EQ(f.window.moves.size(), drawn + 1) << "the user's side has a legal move";
    }
    ASSERT_EQ(f.window.goalQuestions.size(), 1u);
    EXPECT_EQ(f.window.closes, 1);
    EXPECT_TRUE(f.field().ballInGoal());
    EXPECT_EQ(f.window.goalQuestions[0], f.field().y == topGoalY);
    f.session.destroyField();
}

} // namespace
