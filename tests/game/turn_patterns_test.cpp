// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Walks the table of three-step turn patterns to pin down its layout: rows are ordered by first
// step, then by second, and each stored end is the index just past a group's last row. The first
// two tests carry a running start from one group into the next, so a gap or overlap between groups
// shows up as a wrong step. The others check single rows and whether certain sequences occur at
// all.
TEST(TurnPatterns, GroupsEndWhereTheTableSays)
{
    const auto& table = turnPatterns();
    // Ends are exclusive: the first group is rows 0 to 44, the second rows 45 to 87.
    const std::array<std::int32_t, 8> expected = {45, 88, 133, 178, 223, 268, 311, 356};
    EXPECT_EQ(table.groupEnd, expected);
    std::int32_t start = 0;
    for (std::size_t g = 0; g < 8; ++g) {
        for (std::int32_t row = start; row < table.groupEnd[g]; ++row)
            EXPECT_EQ(table.rows[row][0], stepDirections[g]) << "row " << row;
        start = table.groupEnd[g];
    }
}

TEST(TurnPatterns, EachFirstStepHasSevenSecondStepsAllButItsReverse)
{
    const auto& table = turnPatterns();
    // Never set back between groups, because the subgroup ends are row numbers in the whole table.
    std::int32_t start = 0;
    for (std::size_t g = 0; g < 8; ++g) {
        std::vector<Direction> seconds;
        for (std::int32_t end : table.subgroupEnd[g]) {
            // Must stop here when a subgroup is empty, since rows[start] would then belong to a
            // later one.
            ASSERT_LT(start, end);
            for (std::int32_t row = start; row < end; ++row) EXPECT_EQ(table.rows[row][1], table.rows[start][1]);
            seconds.push_back(table.rows[start][1]);
            start = end;
        }
        EXPECT_EQ(std::count(seconds.begin(), seconds.end(), opposite(stepDirections[g])), 0);
        EXPECT_EQ(start, table.groupEnd[g]);
    }
}

TEST(TurnPatterns, KnownRows)
{
    struct Case { std::int32_t row; TurnPattern pattern; };
    // Row 88 opens the third group, hence its first step 2, and 355 is the last row before the
    // final end, 356.
    const Case cases[] = {
        {0, {0, 0, 0}}, {1, {0, 0, 1}}, {2, {0, 0, 2}}, {3, {0, 0, 3}}, {4, {0, 0, 5}}, {5, {0, 0, 6}},
        {6, {0, 0, 7}}, {7, {0, 1, 0}}, {88, {2, 0, 1}}, {89, {2, 0, 2}}, {90, {2, 0, 5}}, {91, {2, 0, 7}},
        {92, {2, 0, 6}}, {93, {2, 0, 3}}, {94, {2, 0, 0}}, {355, {8, 8, 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(turnPatterns().rows[c.row], c.pattern) << "row " << c.row;
}

TEST(TurnPatterns, ExcludedSequencesAreAbsentTheirSidewaysCounterpartsPresent)
{
    const auto& rows = turnPatterns().rows;
    auto has = [&](TurnPattern p) { return std::find(rows.begin(), rows.end(), p) != rows.end(); };
    for (TurnPattern p : {TurnPattern{1, 6, 1}, {1, 8, 1}, {7, 0, 7}, {7, 2, 7}}) EXPECT_FALSE(has(p));
    for (TurnPattern p : {TurnPattern{3, 2, 3}, {3, 8, 3}, {5, 0, 5}, {5, 6, 5}}) EXPECT_TRUE(has(p));
}

} // namespace
