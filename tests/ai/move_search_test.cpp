#include "ai/move_search.h"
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

TEST(MoveSearch, ComputerFirstOpeningTiesTwoTurns)
{
    Field field;
    openForSearch(field, false);
    const FieldSnapshot before(field);
    const RootSearch search = searchCandidates(field, listLegalTurns(field));
    EXPECT_EQ(field.searchDepth, 3);
    EXPECT_EQ(search.best, 12);
    EXPECT_EQ(search.alternatives, (std::vector<RootAlternative>{{250, 175}, {351, 175}}));
    EXPECT_FALSE(search.stopped);
    EXPECT_EQ(FieldSnapshot(field), before);
}

// Candidates after which the user's side has more than 200 turns end their line at
// once: the choice is greedy, and of the 27 that tie only the first nine count.
TEST(MoveSearch, WideOpenCandidatesAreGreedyAndOnlyNineTiesCount)
{
    Field field;
    openForSearch(field, false);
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

    const RootSearch search = searchCandidates(field, wideOpen);
    EXPECT_EQ(search.best, greedy - 500);
    ASSERT_EQ(search.alternatives.size(), maxAlternatives);
    for (std::size_t i = 0; i < maxAlternatives; ++i) {
        EXPECT_EQ(search.alternatives[i].row, tied[i]);
        EXPECT_GT(search.alternatives[i].replies, 200);
    }
    for (std::int32_t row : wideOpen) {
        std::int32_t replies = 0;
        EXPECT_EQ(searchTurn(field, row, replies), scoreAfter[row] - 500) << "row " << row;
    }
}

// Ball at (10, 10) with only two ways out: three points down into a dead end, or
// six points up, where the user's side takes the last three and leaves the
// computer with nothing.
class DeadEnds : public ::testing::Test {
protected:
    void SetUp() override
    {
        openForSearch(field, true);
        std::vector<Point> free = column(10, 11, 13);
        for (Point p : column(10, 9, 4)) free.push_back(p);
        enterAllBut(field, free);
        placeBall(field, 10, 10);
    }
    Field field;
    const std::int32_t down = rowOf({7, 7, 7});
    const std::int32_t up = rowOf({1, 1, 1});
};

TEST_F(DeadEnds, StuckOpponentIsWorthFiveHundredAndIsReported)
{
    ASSERT_EQ(listLegalTurns(field), (std::vector<std::int32_t>{up, down}));
    const FieldSnapshot before(field);
    const std::int32_t score = field.score;

    const RootSearch search = searchCandidates(field, {up, down});
    EXPECT_EQ(field.searchDepth, 4);
    EXPECT_EQ(search.best, score + weightSum(field, column(10, 11, 13)) + 500);
    EXPECT_EQ(search.alternatives, (std::vector<RootAlternative>{{down, 0}}));

    // The computer-to-move node without a turn costs 500.
    std::int32_t replies = -1;
    EXPECT_EQ(searchTurn(field, up, replies), score + weightSum(field, column(10, 9, 4)) - 500);
    EXPECT_EQ(replies, 1);

    bool opponentStuck = false;
    EXPECT_EQ(chooseTurn(field, {up, down}, opponentStuck), down);
    EXPECT_TRUE(opponentStuck);
    EXPECT_EQ(FieldSnapshot(field), before);
}

TEST_F(DeadEnds, StopBeforeTheFirstCandidateGivesRowZeroAndLeavesStuckAlone)
{
    field.stopRequested = true;
    bool opponentStuck = true;
    EXPECT_EQ(chooseTurn(field, {up, down}, opponentStuck), 0);
    EXPECT_TRUE(opponentStuck);
    EXPECT_TRUE(searchCandidates(field, {up, down}).stopped);
}

// With fewer than ten candidates the fourth turn counts: in a single corridor of
// twelve points the line is worth the weights of all twelve.
TEST(MoveSearch, FewCandidatesLookFourTurnsDeep)
{
    Field field;
    openForSearch(field, true);
    const std::vector<Point> corridor = column(5, 11, 22);
    enterAllBut(field, corridor);
    placeBall(field, 5, 10);
    const std::int32_t down = rowOf({7, 7, 7});

    const RootSearch search = searchCandidates(field, {down});
    EXPECT_EQ(field.searchDepth, 4);
    EXPECT_EQ(search.best, field.score + weightSum(field, corridor));
    EXPECT_EQ(search.alternatives, (std::vector<RootAlternative>{{down, 1}}));
}

TEST(MoveSearch, TheDrawPicksAmongTheAlternativesInOrder)
{
    RootSearch search;
    search.alternatives = {{250, 175}, {351, 175}, {12, 0}};
    EXPECT_EQ(pickAlternative(search, 0).row, 250);
    EXPECT_EQ(pickAlternative(search, 4).row, 351);
    EXPECT_EQ(pickAlternative(search, 32765).row, 12);

    // chooseTurn makes one draw from this thread's generator.
    Field field;
    openForSearch(field, false);
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    for (std::uint32_t seed : {1u, 2u}) {
        seedRandom(seed);
        const std::int32_t expected = drawRandom() % 2 == 0 ? 250 : 351;
        seedRandom(seed);
        bool opponentStuck = true;
        EXPECT_EQ(chooseTurn(field, candidates, opponentStuck), expected);
        EXPECT_FALSE(opponentStuck);
    }
}

} // namespace
