// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/geometry.h"

#include <gtest/gtest.h>

namespace {

// Checks the sizes of a field 22 cells wide and 30 high, and where its window is placed. The first
// test fixes whole geometries as numbers. The resize test compares with geometryOfCell instead,
// and its last line ties that function to computeGeometry.
TEST(FieldGeometry, FollowsTheHeightTheWorkAreaLeaves)
{
    struct Case {
        std::int32_t workArea, nonClient;
        FieldGeometry expected;
    };
    // The cell is the height left over divided by 30, rounded down: 768 - 53 = 715 gives 23, and
    // so a field of 506 by 690.
    const Case cases[] = {
        {1080, 60, {34, 748, 1020, 8, 9, 5, 17, {297, 0, 452, 10}, {297, 1011, 452, 1021}}},
        {1050, 60, {33, 726, 990, 8, 9, 5, 16, {288, 0, 439, 10}, {288, 981, 439, 991}}},
        {768, 53, {23, 506, 690, 5, 6, 3, 11, {201, 0, 306, 7}, {201, 684, 306, 691}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(computeGeometry(c.workArea, c.nonClient), c.expected) << c.workArea << " - " << c.nonClient;
}

TEST(FieldGeometry, InAResizedWindowTheLargestFieldThatFitsButNoSmallerThanTheSmallestCells)
{
    struct Case {
        QSize client;
        std::int32_t cellSize;
    };
    // The smaller of width / 22 and height / 30 counts, rounded down: 600 by 1500 gives 27, not
    // 50.
    const Case cases[] = {
        {{748, 1020}, 34},   // the start size
        {{1500, 1100}, 36},  // the height sets it
        {{600, 1500}, 27},   // the width sets it
        {{200, 300}, 16},    // smaller than the window may get: the smallest cells
    };
    for (const Case& c : cases) {
        const FieldGeometry g = geometryForClient(c.client, smallestUsableCell);
        EXPECT_EQ(g, geometryOfCell(c.cellSize)) << c.client.width() << "x" << c.client.height();
    }
    EXPECT_EQ(geometryOfCell(34), computeGeometry(1080, 60)) << "one rule for every size";
}

TEST(FieldGeometry, TheHitRadiusOfAnOddCellIsTruncated)
{
    const FieldGeometry g = computeGeometry(1050, 60);
    ASSERT_EQ(g.cellSize, 33);
    EXPECT_EQ(g.hitRadius * g.hitRadius, 256);
}

TEST(FieldGeometry, TheWindowSitsAtTheTopOfTheWorkAreaCentredFromTheScreensLeftEdge)
{
    const FieldGeometry g = computeGeometry(1080, 60);
    // The window is 748 + 8 = 756 wide, so its left edge is (1920 - 756) / 2 = 582, and below
    // (1850 - 756) / 2 = 547.
    EXPECT_EQ(placeWindow({0, 0, 1920, 1080}, {8, 60}, g), QRect(582, 0, 756, 1080));
    EXPECT_EQ(placeWindow({70, 30, 1850, 1050}, {8, 60}, g), QRect(547, 30, 756, 1080))
        << "the work area's left edge is not added";
}

} // namespace
