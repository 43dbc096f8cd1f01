// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/match.h"
#include "bench/two_sides.h"
#include "game/field.h"
#include "game/legal_turns.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

using std::chrono::milliseconds;

TEST(MatchBudgets, AreOneForBothLevelsOrOneEach)
{
    using Budgets = std::array<milliseconds, 2>;
    const struct {
        const char* text;
        std::optional<Budgets> budgets;
    } cases[] = {
        {"250", Budgets{milliseconds(250), milliseconds(250)}},
        {"4000:1000", Budgets{milliseconds(4000), milliseconds(1000)}},
        {"0:300", Budgets{milliseconds(0), milliseconds(300)}},
        {"", std::nullopt},
        {":", std::nullopt},
        {"1000:", std::nullopt},
        {":1000", std::nullopt},
        {"1:2:3", std::nullopt},
        {"-5", std::nullopt},
        {"1s", std::nullopt},
        {"4294967296", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(budgetsOf(c.text), c.budgets) << '"' << c.text << '"';
}

bool endsInAGoal(const Field& field, const Answer& answer)
{
    std::int32_t x = field.x, y = field.y;
    for (Direction d : answer.steps) {
        x += dxOf(d);
        y += dyOf(d);
        if (isGoalMouth(x, y)) return true;
    }
    return false;
}

// Games of sides that keep away from the goals while they can run long, past the
// moves at which matches were once cut short; they are played to their end all
// the same: a goal, or a blocked side whose opponent has no kick.
TEST(PlayOut, GoesOnToTheGoalPastFourHundredMoves)
{
    std::size_t longGames = 0;
    for (std::uint32_t seed = 21; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        SideView sides[2];
        sides[0].start(false);
        sides[1].start(true);
        const GameEnd end = playOut(sides, 0, [&random](SideView& mover, std::size_t) {
            Answer answer = randomTurn(mover.field, random);
            for (int tries = 0; tries < 30 && endsInAGoal(mover.field, answer); ++tries)
                answer = randomTurn(mover.field, random);
            return answer;
        });
        ASSERT_FALSE(end.refused) << "seed " << seed;
        EXPECT_FALSE(end.atTurnLimit) << "seed " << seed;
        EXPECT_EQ(end.moves, sides[0].field.movesMade()) << "seed " << seed;
        if (end.winner < 0) {
            // A draw only where the blocked side's opponent had no kick at all.
            EXPECT_FALSE(sides[0].field.ballInGoal()) << "seed " << seed;
            EXPECT_TRUE(listLegalTurns(sides[0].field).empty()) << "seed " << seed << ", a draw after " << end.moves << " moves";
        } else {
            EXPECT_TRUE(sides[0].field.ballInGoal()) << "seed " << seed;
        }
        longGames += end.moves > longGameMoves;
    }
    EXPECT_GT(longGames, 0u);
}

} // namespace
