// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/fast_search.h"
#include "ai/move_search.h"
#include "ai/turn_choice.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/random.h"
#include "game/turn_patterns.h"
#include "tests/ai/field_fixtures.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::int32_t rowOf(TurnPattern pattern)
{
    const auto& rows = turnPatterns().rows;
    return static_cast<std::int32_t>(std::find(rows.begin(), rows.end(), pattern) - rows.begin());
}

struct SearchKind {
    const char* name;
    CandidateSearch search;
};

// Every case holds for the plain minimax and for the fast search alike.
class RootSearches : public ::testing::TestWithParam<SearchKind> {
protected:
    RootSearch search(Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control = {})
    {
        const FieldSnapshot before(field);
        RootSearch result = GetParam().search(field, candidates, control);
        EXPECT_EQ(FieldSnapshot(field), before) << "the search must leave the Field as it found it";
        return result;
    }
};

INSTANTIATE_TEST_SUITE_P(PlainAndFast, RootSearches,
                         ::testing::Values(SearchKind{"plain", searchCandidates},
                                           SearchKind{"fast", fastSearchCandidates}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RootSearches, ComputerFirstOpeningTiesTwoTurns)
{
    Field field;
    field.newGame(false);
    const RootSearch result = search(field, listLegalTurns(field));
    EXPECT_EQ(field.searchDepth, 3);
    EXPECT_EQ(result.best, 12);
    EXPECT_EQ(result.alternatives, (std::vector<RootAlternative>{{250, 175}, {351, 175}}));
    EXPECT_FALSE(result.stopped);
}

// Candidates after which the user's side has more than 200 turns end their line at
// once: the choice is greedy, and of the 27 that tie only the first nine count.
TEST_P(RootSearches, WideOpenCandidatesAreGreedyAndOnlyNineTiesCount)
{
    Field field;
    field.newGame(false);
    std::vector<std::int32_t> wideOpen;
    std::vector<std::int32_t> scoreAfter(turnPatternCount);
    for (std::int32_t row : listLegalTurns(field)) {
        playPattern(field, row);
        scoreAfter[row] = field.score;
        if (listLegalTurns(field).size() > 200) wideOpen.push_back(row);
        takeBackPattern(field);
    }
    std::int32_t greedy = minusInfinity;
    for (std::int32_t row : wideOpen) greedy = std::max(greedy, scoreAfter[row]);
    std::vector<std::int32_t> tied;
    for (std::int32_t row : wideOpen)
        if (scoreAfter[row] == greedy) tied.push_back(row);
    ASSERT_GT(tied.size(), maxAlternatives);

    const RootSearch result = search(field, wideOpen);
    EXPECT_EQ(result.best, greedy - 500);
    ASSERT_EQ(result.alternatives.size(), maxAlternatives);
    for (std::size_t i = 0; i < maxAlternatives; ++i) {
        EXPECT_EQ(result.alternatives[i].row, tied[i]);
        EXPECT_GT(result.alternatives[i].replies, 200);
    }
}

// Ball at (10, 10) with only two ways out: three points down into a dead end, or
// six points up, where the user's side takes the last three and leaves the
// computer with nothing.
class DeadEnds {
public:
    DeadEnds()
    {
        field.newGame(true);
        std::vector<Point> free = column(10, 11, 13);
        for (Point p : column(10, 9, 4)) free.push_back(p);
        enterAllBut(field, free);
        placeBall(field, 10, 10);
    }
    Field field;
    const std::int32_t down = rowOf({7, 7, 7});
    const std::int32_t up = rowOf({1, 1, 1});
};

TEST_P(RootSearches, StuckOpponentIsWorthFiveHundred)
{
    DeadEnds position;
    Field& field = position.field;
    ASSERT_EQ(listLegalTurns(field), (std::vector<std::int32_t>{position.up, position.down}));
    const RootSearch result = search(field, {position.up, position.down});
    EXPECT_EQ(field.searchDepth, 4);
    EXPECT_EQ(result.best, field.score + weightSum(field, column(10, 11, 13)) + 500);
    EXPECT_EQ(result.alternatives, (std::vector<RootAlternative>{{position.down, 0}}));
}

// With fewer than ten candidates the fourth turn counts: in a single corridor of
// twelve points the line is worth the weights of all twelve.
TEST_P(RootSearches, FewCandidatesLookFourTurnsDeep)
{
    Field field;
    field.newGame(true);
    const std::vector<Point> corridor = column(5, 11, 22);
    enterAllBut(field, corridor);
    placeBall(field, 5, 10);
    const std::int32_t down = rowOf({7, 7, 7});

    const RootSearch result = search(field, {down});
    EXPECT_EQ(field.searchDepth, 4);
    EXPECT_EQ(result.best, field.score + weightSum(field, corridor));
    EXPECT_EQ(result.alternatives, (std::vector<RootAlternative>{{down, 1}}));
}

TEST_P(RootSearches, StopBeforeTheFirstCandidateSearchesNothing)
{
    DeadEnds position;
    StopToken stop;
    stop.request();
    const RootSearch result = search(position.field, {position.up, position.down}, {stop});
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.alternatives.empty());
}

// The values of single lines, seen through searchTurn.
TEST(SearchTurn, LinesEndOnWideOpenAndBlockedSides)
{
    Field field;
    field.newGame(false);
    field.searchDepth = 3;
    const std::int32_t straightDown = rowOf({7, 7, 7});
    playPattern(field, straightDown);
    const std::int32_t scoreAfter = field.score;
    const std::size_t userTurns = listLegalTurns(field).size();
    takeBackPattern(field);
    ASSERT_GT(userTurns, 200u);
    std::int32_t replies = -1;
    EXPECT_EQ(searchTurn(field, straightDown, replies), scoreAfter - 500);
    EXPECT_EQ(replies, static_cast<std::int32_t>(userTurns));

    // The computer-to-move node without a turn costs 500.
    DeadEnds position;
    position.field.searchDepth = 4;
    EXPECT_EQ(searchTurn(position.field, position.up, replies),
              position.field.score + weightSum(position.field, column(10, 9, 4)) - 500);
    EXPECT_EQ(replies, 1);
}

TEST(ChooseTurn, ReportsAStuckOpponent)
{
    DeadEnds position;
    EXPECT_EQ(chooseTurn(position.field, {position.up, position.down}).chosen, (RootAlternative{position.down, 0}));
}

TEST(ChooseTurn, StopIsReported)
{
    DeadEnds position;
    StopToken stop;
    stop.request();
    EXPECT_TRUE(chooseTurn(position.field, {position.up, position.down}, fastSearchCandidates, {stop}).search.stopped);
}

TEST(ChooseTurn, TheDrawPicksAmongTheAlternativesInOrder)
{
    RootSearch search;
    search.alternatives = {{250, 175}, {351, 175}, {12, 0}};
    EXPECT_EQ(pickAlternative(search, 0).row, 250);
    EXPECT_EQ(pickAlternative(search, 4).row, 351);
    EXPECT_EQ(pickAlternative(search, 32765).row, 12);

    // chooseTurn makes one draw from this thread's generator.
    Field field;
    field.newGame(false);
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    for (std::uint32_t seed : {1u, 2u}) {
        seedRandom(seed);
        const std::int32_t expected = drawRandom() % 2 == 0 ? 250 : 351;
        seedRandom(seed);
        const RootAlternative chosen = chooseTurn(field, candidates).chosen;
        EXPECT_EQ(chosen.row, expected);
        EXPECT_NE(chosen.replies, 0);
    }
}

} // namespace
