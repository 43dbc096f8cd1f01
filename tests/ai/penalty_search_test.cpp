// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/penalty_search.h"
#include "game/field.h"
#include "tests/ai/field_fixtures.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t goal = std::numeric_limits<std::int32_t>::max();

struct KickPlan {
    bool found;
    std::int32_t value;
    std::vector<DirectionAndLength> kicks;
};

KickPlan planKicks(Field& field)
{
    const FieldSnapshot before(field);
    KickPlan plan{false, 0, {}};
    std::vector<KickRecord> chain;
    plan.found = searchPenaltyKicks(field, plan.value, chain);
    for (const KickRecord& r : chain) {
        EXPECT_EQ(r.length >= 1 && r.length <= 6, true);
        plan.kicks.push_back({r.direction, r.length});
    }
    EXPECT_EQ(FieldSnapshot(field), before) << "the search must leave the Field as it found it";
    return plan;
}

using Kicks = std::vector<DirectionAndLength>;

class PenaltySearch : public ::testing::Test {
protected:
    void SetUp() override { field.newGame(true); }
    Field field;
};

TEST_F(PenaltySearch, ShortKickInFrontOfTheGoalScores)
{
    placeBall(field, 11, 25);
    const KickPlan plan = planKicks(field);
    EXPECT_TRUE(plan.found);
    EXPECT_EQ(plan.value, goal);
    EXPECT_EQ(plan.kicks, (Kicks{{7, 5}}));
}

// From (13, 19) only six-point kicks are tried. The first direction, 8, lands on
// the entered (19, 25), from where a kick back left lands on the entered (13, 25)
// and a third kick scores. Direction 7 would score in two kicks through (13, 25),
// but the search stops at the first goal it finds.
TEST_F(PenaltySearch, FirstGoalFoundWinsOverAShorterOne)
{
    placeBall(field, 13, 19);
    field.visited[pointIndexOf(19, 25)] = 1;
    field.visited[pointIndexOf(13, 25)] = 1;
    const KickPlan plan = planKicks(field);
    EXPECT_EQ(plan.value, goal);
    EXPECT_EQ(plan.kicks, (Kicks{{8, 6}, {3, 6}, {7, 5}}));
}

// Every point up to five away from (2, 13) is entered, and so are the six-away
// landings in directions 8 and 5. The best score, 63, is reached by a chain of four
// kicks that starts with 8 and by one of three that starts with 5: the shorter wins.
TEST_F(PenaltySearch, EqualScoresPreferTheShorterChain)
{
    placeBall(field, 2, 13);
    for (Direction d : {8, 7, 6, 5, 3, 2, 1, 0})
        for (std::int32_t length = 1; length <= 6; ++length) {
            const std::int32_t x = 2 + length * dxOf(d), y = 13 + length * dyOf(d);
            if (x < 1 || x > 21) break;
            if (length < 6 || d == 8 || d == 5) field.visited[pointIndexOf(x, y)] = 1;
        }
    const KickPlan plan = planKicks(field);
    EXPECT_EQ(plan.value, 63);
    EXPECT_EQ(plan.kicks, (Kicks{{5, 6}, {7, 6}, {8, 6}}));
}

// Straight down and the two diagonals down from (11, 10) score alike; the
// direction tried first wins.
TEST_F(PenaltySearch, EqualChainsGoToTheFirstDirection)
{
    placeBall(field, 11, 10);
    const KickPlan plan = planKicks(field);
    EXPECT_TRUE(plan.found);
    EXPECT_EQ(plan.kicks, (Kicks{{8, 6}}));
    EXPECT_EQ(plan.value, field.score + weightSum(field, {{12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16}}));
}

TEST_F(PenaltySearch, NoChainAfterTenKicksOrAStop)
{
    placeBall(field, 11, 25);
    std::int32_t value = 7;
    std::vector<KickRecord> full(maxKickChain, KickRecord{1, 6, 0});
    EXPECT_FALSE(searchPenaltyKicks(field, value, full));
    EXPECT_EQ(full.size(), maxKickChain);

    StopToken stop;
    stop.request();
    std::vector<KickRecord> empty;
    EXPECT_FALSE(searchPenaltyKicks(field, value, empty, stop));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(value, 7);
}

} // namespace
