// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/kick_reach.h"
#include "ai/move_search.h"
#include "ai/search_board.h"
#include "bench/builtin_suite.h"
#include "bench/positions.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "tests/ai/field_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A place where a chain hands the turn back, as the walk visits it.
struct Place {
    std::int32_t x, y, score;
    std::vector<DirectionAndLength> kicks;
    friend bool operator==(const Place&, const Place&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& place)
    {
        out << "(" << place.x << ", " << place.y << ") score " << place.score << " after kicks";
        for (const DirectionAndLength& kick : place.kicks) out << " " << kick.direction << "x" << kick.length;
        return out;
    }
};

struct Walk {
    bool scores = false;
    std::vector<Place> places;
};

Walk walkOf(const Field& field, std::int32_t goalSide)
{
    SearchBoard board(field);
    KickChains chains(board, goalSide);
    Walk walk;
    walk.scores = chains.scores([&](SearchBoard& at) {
        walk.places.push_back({at.ballX(), at.ballY(), at.score, chains.kicksMade()});
        return false;
    });
    return walk;
}

Place pointReflected(Place place)
{
    place.x = fieldColumns - 1 - place.x;
    place.y = fieldRows - 1 - place.y;
    place.score = -place.score;
    for (DirectionAndLength& kick : place.kicks) kick.direction = opposite(kick.direction);
    return place;
}

// The walk of the side attacking goalSide against the blocked side of field, and
// that of the other side on the point reflection, must see the same goals and
// hand the turn back at the same places in the same order.
void expectTheSameFromBothSides(const Field& field, std::int32_t goalSide, const std::string& where)
{
    ASSERT_FALSE(SearchBoard(field).canMove()) << where;
    Field reflected;
    reflected.copyMirroredPositionFrom(field);
    const Walk walk = walkOf(field, goalSide), reflectedWalk = walkOf(reflected, -goalSide);
    EXPECT_EQ(walk.scores, reflectedWalk.scores) << where;
    ASSERT_EQ(walk.places.size(), reflectedWalk.places.size()) << where;
    for (std::size_t i = 0; i < walk.places.size(); ++i)
        EXPECT_EQ(pointReflected(walk.places[i]), reflectedWalk.places[i]) << where << ", place " << i;
}

// Each point of the field entered with the given chance, drawn from the seed, and
// the ball boxed in at (x, y): chains that branch on many entered points.
void crowdAtRandom(Field& field, std::uint32_t seed, std::int32_t percent, std::int32_t x, std::int32_t y)
{
    std::mt19937 random(seed);
    for (std::int32_t py = 1; py < fieldRows - 1; ++py)
        for (std::int32_t px = 1; px < fieldColumns - 1; ++px)
            if (static_cast<std::int32_t>(random() % 100) < percent) field.visited[pointIndexOf(px, py)] = 1;
    placeBall(field, x, y);
    enterAround(field, {{x, y}});
    field.visited[pointIndexOf(x, y)] = 1;
}

struct BlockedFixture {
    const char* name;
    std::function<void(Field&)> setUp;
    std::int32_t goalSide;   // of the kicker
    bool scores;
};

// Blocked positions whose walk is known: a shot that came last in a fixed order
// of directions, behind chains that branch on a crowded field until a shared
// budget ran out; fields crowded at random where the only chains that score begin
// with a first kick that such a budget cut off; and an open field where every
// first kick hands the turn back.
TEST(KickWalk, IsTheSameFromBothSidesOnBlockedPositions)
{
    const std::vector<BlockedFixture> fixtures = {
        {"a two-point shot into the top goal from (15, 2) on a crowded field",
         [](Field& field) {
             enterAllBut(field, {});
             placeBall(field, 15, 2);
         },
         -1, true},
        {"the same shot into the bottom goal from (7, 28)",
         [](Field& field) {
             enterAllBut(field, {});
             placeBall(field, 7, 28);
         },
         1, true},
        {"crowded at random (seed 6), the ball at (8, 11)", [](Field& field) { crowdAtRandom(field, 6, 60, 8, 11); }, 1,
         true},
        {"crowded at random (seed 2), the ball at (8, 21)", [](Field& field) { crowdAtRandom(field, 2, 60, 8, 21); }, -1,
         true},
        {"the ball boxed in on an open field",
         [](Field& field) {
             placeBall(field, 11, 20);
             enterAround(field, {{11, 20}});
         },
         1, false},
    };
    for (const BlockedFixture& fixture : fixtures) {
        Field field;
        openForSearch(field, false);
        fixture.setUp(field);
        EXPECT_EQ(walkOf(field, fixture.goalSide).scores, fixture.scores) << fixture.name;
        expectTheSameFromBothSides(field, fixture.goalSide, fixture.name);
    }
}

// Every turn of the bench suite's positions that blocks the other side.
TEST(KickWalk, IsTheSameFromBothSidesAfterEveryBlockOfTheSuite)
{
    std::istringstream suite(builtinSuite);
    Field field;
    std::size_t blocks = 0;
    for (const PositionLine& line : readPositionLines(suite)) {
        replayPosition(field, line);
        for (std::int32_t row : listLegalTurns(field)) {
            playPattern(field, row);
            if (!field.ballInGoal() && !SearchBoard(field).canMove()) {
                ++blocks;
                expectTheSameFromBothSides(field, 1, "line " + std::to_string(line.lineNumber) + ", row " + std::to_string(row));
            }
            takeBackPattern(field);
        }
    }
    EXPECT_GT(blocks, 100u);
}

} // namespace
