// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/field.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Checks the layout of a new field, the arithmetic that maps points, segments and squares to array
// slots, and the weights used for scoring. Each test builds its own Fields or calls the free
// functions directly, so the order of the tests does not matter. Two numberings meet here:
// pointIndexOf counts a wall row at y = -1 first, while pointWeight starts at y = 0, so an index
// of one kind does not fit the other.
TEST(FieldLayout, NewGameMarksBorderGoalMouthsOpenAndKickOff)
{
    Field field;
    // 141 is made up of the two rows beyond the goal lines (46), the side columns for y from 0 to
    // 30 (62), the goal lines outside the mouths and side columns (32) and the kick-off (1).
    EXPECT_EQ(std::accumulate(field.visited.begin(), field.visited.end(), 0), 141);
    EXPECT_EQ(field.visited[pointIndexOf(11, 15)], 1);
    for (std::int32_t x = goalLeftX; x <= goalRightX; ++x) {
        EXPECT_EQ(field.visited[pointIndexOf(x, topGoalY)], 0);
        EXPECT_EQ(field.visited[pointIndexOf(x, bottomGoalY)], 0);
    }
    EXPECT_EQ(field.visited[pointIndexOf(8, 0)], 1);
    EXPECT_EQ(field.visited[pointIndexOf(11, -1)], 1);
    EXPECT_EQ(field.visited[pointIndexOf(0, 15)], 1);
    EXPECT_EQ(field.visited[pointIndexOf(1, 15)], 0);
    ASSERT_EQ(field.history.size(), 1u);
    EXPECT_EQ(field.history[0], (HistoryEntry{11, 15, -1, -1, -1, 0, EntryKind::Step}));
    EXPECT_EQ(field.score, 0);
}

// After play, a new game with either side first lays out the field of a fresh
// Field, and the two ways differ only in whose turn it is.
TEST(FieldLayout, NewGameAfterPlayLaysOutTheSameFieldBothWays)
{
    struct Case {
        bool localFirst;
        std::int32_t phase;
    };
    std::vector<FieldSnapshot> layouts;
    for (const Case c : {Case{true, 0}, Case{false, 3}}) {
        Field fresh, played;
        fresh.newGame(c.localFirst);
        ASSERT_NE(played.step(12, 14), 0);
        ASSERT_NE(played.penaltyKick(12, 20), 0);
        played.newGame(c.localFirst);
        EXPECT_EQ(FieldSnapshot(played), FieldSnapshot(fresh)) << c.localFirst;
        EXPECT_EQ(played.phase, c.phase) << c.localFirst;
        EXPECT_EQ(played.localFirst, c.localFirst);
        layouts.emplace_back(played);
        // Phase and localFirst are levelled so that the comparison after the loop sees the rest of
        // the snapshot.
        layouts.back().phase = 0;
        layouts.back().localFirst = true;
    }
    EXPECT_EQ(layouts[0], layouts[1]) << "the same field both ways";
}

TEST(FieldIndex, Arithmetic)
{
    EXPECT_EQ(pointIndexOf(0, -1), 0);
    EXPECT_EQ(pointIndexOf(22, 31), 758);
    EXPECT_EQ(cellIndexOf(21, 29, 20, 30), 680);
    // Directions 0 to 3 are kept at the point itself, 5 to 8 at the far end. So (5, 7) down-right
    // is (6, 8) up-left: (8 * 23 + 6) * 4 + 0 = 760.
    EXPECT_EQ(edgeIndexOf(5, 7, 8), edgeIndexOf(6, 8, 0));
    EXPECT_EQ(edgeIndexOf(5, 7, 5), edgeIndexOf(6, 7, 3));
    EXPECT_EQ(edgeIndexOf(5, 7, 7), edgeIndexOf(5, 8, 1));
    EXPECT_EQ(edgeIndexOf(5, 7, 6), edgeIndexOf(4, 8, 2));
    EXPECT_EQ(edgeIndexOf(5, 7, 1), (7 * 23 + 5) * 4 + 1);
    EXPECT_EQ(directionOf(3, -3), 2);
    EXPECT_EQ(directionOf(0, 0), 4);
    EXPECT_EQ(directionAndLength(0, 6), (DirectionAndLength{7, 6}));
    EXPECT_EQ(directionAndLength(-4, 4), (DirectionAndLength{6, 4}));
}

TEST(FieldIndex, EverySegmentHasOneSlotSeenFromEitherEnd)
{
    std::vector<int> owners(edgesSize, 0);
    for (std::int32_t y = 0; y < fieldRows; ++y)
        for (std::int32_t x = 0; x < fieldColumns; ++x)
            for (Direction d : {0, 1, 2, 3}) {
                const std::int32_t tx = x + dxOf(d), ty = y + dyOf(d);
                // Directions 0 to 3 go up or sideways, so y needs no check at the bottom.
                if (tx < 0 || tx >= fieldColumns || ty < 0) continue;
                const std::int32_t e = edgeIndexOf(x, y, d);
                ASSERT_EQ(e, edgeIndexOf(tx, ty, opposite(d)));
                ++owners[e];
            }
    for (int count : owners) EXPECT_LE(count, 1);
}

TEST(FieldWeights, WorkedValuesAndAntisymmetry)
{
    struct Case { std::int32_t x, y, weight; };
    const Case cases[] = {{11, 15, 0}, {11, 29, 97}, {11, 1, -97}, {8, 1, -97}, {3, 27, 13},
                          {0, 0, -8},  {11, 30, 10000}, {9, 0, -10000}, {13, 30, 10000}};
    for (const auto& c : cases) EXPECT_EQ(pointWeight(c.y * 23 + c.x), c.weight) << c.x << "," << c.y;
    // A half turn of the field swaps the goals, so a weight changes its sign. The centre (11, 15)
    // maps to itself and must be 0.
    for (std::int32_t y = 0; y < fieldRows; ++y)
        for (std::int32_t x = 0; x < fieldColumns; ++x)
            EXPECT_EQ(pointWeight((30 - y) * 23 + 22 - x), -pointWeight(y * 23 + x)) << x << "," << y;
    Field field;
    for (std::int32_t i = 0; i < weightsSize; ++i) ASSERT_EQ(field.weights[i], pointWeight(i));
}

} // namespace
