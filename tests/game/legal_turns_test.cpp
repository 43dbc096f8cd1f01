// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"
#include "tests/support/field_snapshot.h"
#include "tests/support/place_ball.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks which three-step turns are listed as legal from a position. A listed turn is a row number
// into the shared pattern table, and the list is sorted, which lets a test look a row up with a
// binary search. Listing has to leave the field as it was, so a snapshot is compared after two
// calls.
TEST(LegalTurns, CountsOnAFreshFieldWithThePlacedBall)
{
    struct Case { std::int32_t x, y; std::size_t count; };
    const Case cases[] = {{11, 15, 356}, {1, 1, 72}, {1, 15, 161}, {11, 29, 247}};
    for (const auto& c : cases) {
        Field field;
        placeBall(field, c.x, c.y);
        const FieldSnapshot before(field);
        const auto legal = listLegalTurns(field);
        EXPECT_EQ(legal.size(), c.count) << c.x << "," << c.y;
        EXPECT_TRUE(std::is_sorted(legal.begin(), legal.end()));
        EXPECT_EQ(listLegalTurns(field), legal);
        EXPECT_EQ(FieldSnapshot(field), before);
    }
}

TEST(LegalTurns, RunsThroughTheGoalMouthAreListed)
{
    Field field;
    placeBall(field, 11, 29);
    const auto& rows = turnPatterns().rows;
    const auto legal = listLegalTurns(field);
    // down into (11, 30), then right along the mouth to (12, 30) and (13, 30)
    const auto it = std::find(rows.begin(), rows.end(), TurnPattern{7, 5, 5});
    // The row number is the distance from the start of the table, which makes sense only for a
    // pattern that was found.
    ASSERT_NE(it, rows.end());
    EXPECT_TRUE(std::binary_search(legal.begin(), legal.end(), std::int32_t(it - rows.begin())));
}

TEST(LegalTurns, MarksOfThePositionBlockTurns)
{
    Field field;
    field.step(11, 14);                  // the ball at (11, 14), (11, 15) entered
    // The mark is set by hand while (12, 13) stays unentered, so the crossed square alone can rule
    // out direction 2.
    field.crossedCells[cellIndexOf(11, 14, 12, 13)] = 1; // a diagonal through the square up-right
    const auto& rows = turnPatterns().rows;
    for (std::int32_t row : listLegalTurns(field)) {
        EXPECT_NE(rows[row][0], 2) << "row " << row << " starts up-right across the crossed square";
        EXPECT_NE(rows[row][0], 7) << "row " << row << " steps back onto (11, 15)";
    }
}

} // namespace
