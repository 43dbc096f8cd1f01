#include "game/field.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(FieldLayout, NewGameMarksBorderGoalMouthsOpenAndKickOff)
{
    Field field;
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

TEST(FieldLayout, NewGameAfterPlayLaysOutTheSameFieldBothWays)
{
    Field field;
    field.newGame(false);
    EXPECT_EQ(field.phase, 3);
    EXPECT_FALSE(field.localFirst);
    field.step(12, 14);
    field.penaltyKick(12, 20);
    field.newGame(true);
    const FieldSnapshot first(field);
    field.newGame(true);
    EXPECT_EQ(FieldSnapshot(field), first);
    EXPECT_EQ(field.phase, 0);
}

TEST(FieldIndex, Arithmetic)
{
    EXPECT_EQ(pointIndexOf(0, -1), 0);
    EXPECT_EQ(pointIndexOf(22, 31), 758);
    EXPECT_EQ(cellIndexOf(21, 29, 20, 30), 680);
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
    for (std::int32_t y = 0; y < fieldRows; ++y)
        for (std::int32_t x = 0; x < fieldColumns; ++x)
            EXPECT_EQ(pointWeight((30 - y) * 23 + 22 - x), -pointWeight(y * 23 + x)) << x << "," << y;
    Field field;
    for (std::int32_t i = 0; i < weightsSize; ++i) ASSERT_EQ(field.weights[i], pointWeight(i));
}

} // namespace
