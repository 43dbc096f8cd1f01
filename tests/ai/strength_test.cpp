// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/beginner_search.h"
#include "ai/deep_search.h"
#include "ai/kick_reach.h"
#include "ai/penalty_search.h"
#include "ai/processors.h"
#include "ai/root_work.h"
#include "ai/search_board.h"
#include "ai/strength.h"
#include "ai/transposition_table.h"
#include "bench/builtin_suite.h"
#include "bench/match.h"
#include "bench/positions.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"
#include "tests/ai/field_fixtures.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <future>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Which goal the row's steps reach first from the ball: +1 bottom, -1 top, 0 none.
std::int32_t goalOfRow(Field& field, std::int32_t row)
{
    std::int32_t goal = 0, made = 0;
    for (Direction d : turnPatterns().rows[row]) {
        field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
        ++made;
        if (field.ballInGoal()) {
            goal = field.ballInBottomGoal() ? 1 : -1;
            break;
        }
    }
    for (; made > 0; --made) field.undo(false);
    return goal;
}

struct LevelPair {
    Strength first, second;
};

class LevelGames : public ::testing::TestWithParam<LevelPair> {};

INSTANTIATE_TEST_SUITE_P(Pairs, LevelGames,
                         ::testing::Values(LevelPair{Strength::Beginner, Strength::Classic},
                                           LevelPair{Strength::Classic, Strength::Strong},
                                           LevelPair{Strength::Master, Strength::Beginner},
                                           LevelPair{Strength::Grandmaster, Strength::Strong}),
                         [](const auto& info) {
                             return std::string(strengthName(info.param.first)) + "_" +
                                    std::string(strengthName(info.param.second));
                         });

// Both games of an opening, each level kicking off once: the rules accept every
// step and kick, every turn is whole unless it reaches a goal, and the game ends.
TEST_P(LevelGames, EveryTurnAndKickIsLegal)
{
    MatchSettings settings;
    settings.first = GetParam().first;
    settings.second = GetParam().second;
    settings.seed = 20261218;
    const std::array<CandidateSearch, 2> searches = {searchAt(settings.first, 2), searchAt(settings.second, 2)};
    for (std::uint32_t game : {0u, 1u}) {
        const PlayedGame played = playMatchGame(settings, searches, game);
        EXPECT_FALSE(played.refused) << "game " << game;
        EXPECT_GT(played.turns, openingTurns) << "game " << game;
        EXPECT_FALSE(played.turnMs[0].empty() || played.turnMs[1].empty()) << "game " << game;
    }
}

TEST(Beginner, TakesAGoalItCanReachAndNeverScoresAgainstItselfWhenItNeedNot)
{
    struct Case {
        const char* what;
        std::int32_t x, y;
        std::int32_t allowedGoal;   // the goal every alternative must reach, or 0 for none
    };
    const Case cases[] = {
        {"in front of the bottom goal", 11, 28, 1},
        {"in front of the top goal", 11, 2, 0},
        {"in the middle", 11, 15, 0},
    };
    for (const Case& c : cases) {
        Field field;
        field.newGame(true);
        placeBall(field, c.x, c.y);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        const FieldSnapshot before(field);
        const RootSearch result = beginnerCandidates(field, candidates);
        EXPECT_EQ(FieldSnapshot(field), before) << c.what;
        ASSERT_FALSE(result.alternatives.empty()) << c.what;
        EXPECT_LE(result.alternatives.size(), (candidates.size() + 1) / 2) << c.what;
        for (const RootAlternative& a : result.alternatives)
            EXPECT_EQ(goalOfRow(field, a.row), c.allowedGoal) << c.what << ", row " << a.row;
    }
}

// The better half of what it sees: from the open middle it has many turns to
// choose from, and a draw picks among them.
TEST(Beginner, ChoosesAmongTheBetterHalf)
{
    Field field;
    field.newGame(false);
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    const RootSearch result = beginnerCandidates(field, candidates);
    EXPECT_EQ(result.alternatives.size(), (candidates.size() + 1) / 2);
    EXPECT_EQ(field.searchDepth, 1);
}

TEST(DeepSearch, AForcedChoiceIsAnsweredWithoutASearch)
{
    Field field;
    field.newGame(false);
    const std::int32_t only = listLegalTurns(field).front();
    const RootSearch result = deepSearchCandidates(field, {only}, {masterMaxDepth, masterBudget, {}}, 2);
    ASSERT_EQ(result.alternatives.size(), 1u);
    EXPECT_EQ(result.alternatives[0].row, only);
    EXPECT_LE(result.nodes, 1u);
}

// A goal two turns away for the computer: it goes for it, and a turn into its own
// goal is never among the choices.
TEST(DeepSearch, ScoresAsSoonAsItCan)
{
    Field field;
    field.newGame(true);
    placeBall(field, 11, 27);
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    const RootSearch result = deepSearchCandidates(field, candidates, {strongDepth, {}, {}}, 1);
    ASSERT_FALSE(result.alternatives.empty());
    for (const RootAlternative& a : result.alternatives) EXPECT_EQ(goalOfRow(field, a.row), 1) << "row " << a.row;
}

class EveryLevel : public ::testing::TestWithParam<Strength> {};

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(allStrengths),
                         [](const auto& info) { return std::string(strengthName(info.param)); });

TEST_P(EveryLevel, AStopBeforeTheSearchSearchesNothing)
{
    Field field;
    field.newGame(false);
    StopToken stop;
    stop.request();
    const FieldSnapshot before(field);
    const RootSearch result = searchAt(GetParam(), 2)(field, listLegalTurns(field), {stop});
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.nodes, 0u);
    EXPECT_EQ(FieldSnapshot(field), before);
}

// A deep search with no end of its own, on two candidates of a crowded position of
// the bench suite, where the seventh turn costs some five times the first six:
// a stop made once six are done ends it long before the seventh could end, which
// takes a stop seen inside a candidate, not only between two.
TEST(DeepSearch, AStopEndsItInTheMiddleOfACandidate)
{
    std::istringstream suite(builtinSuite);
    Field field;
    replayPosition(field, readPositionLines(suite)[20]);
    const std::vector<std::int32_t> all = listLegalTurns(field);
    const std::vector<std::int32_t> two(all.begin(), all.begin() + 2);
    const FieldSnapshot before(field);

    std::promise<std::uint64_t> sixDone;
    DeepLimits limits{40, {}, [&](std::int32_t depth, std::uint64_t nodes) {
                          if (depth == 6) sixDone.set_value(nodes);
                      }};
    StopToken stop;
    auto search =
        std::async(std::launch::async, [&] { return deepSearchCandidates(field, two, limits, 2, {stop}); });
    std::future<std::uint64_t> nodesForSix = sixDone.get_future();
    ASSERT_EQ(nodesForSix.wait_for(300s), std::future_status::ready);
    stop.request();
    ASSERT_EQ(search.wait_for(300s), std::future_status::ready) << "the stop was not seen";
    const RootSearch result = search.get();
    EXPECT_TRUE(result.stopped);
    EXPECT_LT(result.nodes, 2 * nodesForSix.get()) << "the search went on after the stop";
    EXPECT_EQ(FieldSnapshot(field), before);
}

// The positions of the bench suite and those one turn after each of the first
// ones: crowded, wide open and blocked sides among them.
std::vector<SearchBoard> suiteBoards()
{
    std::istringstream suite(builtinSuite);
    std::vector<SearchBoard> boards;
    Field field;
    for (const PositionLine& line : readPositionLines(suite)) {
        replayPosition(field, line);
        boards.emplace_back(field);
        if (boards.size() > 400) continue;
        SearchBoard board(field);
        board.forEachLegalRow([&](std::int32_t row, std::int32_t) {
            SearchBoard after = board;
            after.play(row);
            boards.push_back(after);
        });
    }
    return boards;
}

// Inside the window the value is the whole listing's; outside, a bound on the
// same side of the window as that value, never past it.
TEST(BoundedFrontier, IsTheFrontierValueOrABoundOnTheRightSideOfTheWindow)
{
    std::size_t cut = 0, checked = 0;
    for (const SearchBoard& board : suiteBoards())
        for (bool userMovesNext : {true, false}) {
            std::int32_t all = 0;
            const SearchValue exact = board.score + frontierValue(board, userMovesNext, all);
            for (SearchValue offset : {-600, -50, -1, 0, 1, 50, 600}) {
                const SearchValue edge = exact + offset;
                const std::pair<SearchValue, SearchValue> windows[] = {
                    {lowestValue, highestValue}, {edge, edge + 1}, {edge, highestValue}, {lowestValue, edge}};
                for (const auto& [alpha, beta] : windows) {
                    std::int32_t listed = 0;
                    const SearchValue v = boundedFrontierValue(board, userMovesNext, alpha, beta, listed);
                    ++checked;
                    cut += listed < all;
                    if (exact <= alpha) EXPECT_TRUE(v >= exact && v <= alpha) << v << " for " << exact << " at most " << alpha;
                    else if (exact >= beta) EXPECT_TRUE(v <= exact && v >= beta) << v << " for " << exact << " at least " << beta;
                    else EXPECT_EQ(v, exact) << "window " << alpha << ".." << beta;
                    EXPECT_LE(listed, all);
                }
            }
        }
    EXPECT_GT(cut, checked / 4) << "the listing should end early often";
}

// Helpers that start on the next candidates with a guessed window before the first
// is done, and those that take the later turns of nodes inside a candidate, still
// find every candidate that ties for the best, with its value; so too where the
// search looks for traps. Four turns share the turns right below the candidates,
// five those below their replies as well.
TEST(DeepSearch, ChoosesTheSameOnEveryThreadCount)
{
    struct Case {
        std::int32_t depth;
        std::size_t every;   // the suite's positions searched: every so many
    };
    const Case cases[] = {{strongDepth, 3}, {strongDepth + 1, 41}};
    std::istringstream suite(builtinSuite);
    const std::vector<PositionLine> lines = readPositionLines(suite);
    Field field;
    for (const Case& c : cases)
        for (bool seesTraps : {false, true})
            for (std::size_t i = 0; i < lines.size(); i += c.every) {
                replayPosition(field, lines[i]);
                const std::vector<std::int32_t> candidates = listLegalTurns(field);
                if (candidates.empty()) continue;
                const DeepLimits limits{c.depth, {}, {}, seesTraps};
                const RootSearch one = deepSearchCandidates(field, candidates, limits, 1);
                for (std::size_t threads : {2u, 4u}) {
                    const RootSearch more = deepSearchCandidates(field, candidates, limits, threads);
                    const std::string where = "line " + std::to_string(lines[i].lineNumber) + ", depth " +
                                              std::to_string(c.depth) + ", " + std::to_string(threads) +
                                              " threads" + (seesTraps ? ", traps" : "");
                    EXPECT_EQ(more.best, one.best) << where;
                    EXPECT_EQ(more.alternatives, one.alternatives) << where;
                }
            }
}

// The deep search's look at a blocked side's kicks sees the goals that the
// computer's own kick search finds, from wherever the ball stands one turn after
// positions of the bench suite: the first eighteen, open ones, and two crowded ones
// where many chains score (the kick search takes seconds on most crowded ones).
TEST(KickReach, ScoresWhereTheKickSearchScores)
{
    std::istringstream suite(builtinSuite);
    const std::vector<PositionLine> lines = readPositionLines(suite);
    std::vector<std::size_t> chosen = {19, 23};
    for (std::size_t i = 0; i < 18; ++i) chosen.push_back(i);
    Field field;
    std::size_t goals = 0, positions = 0;
    for (std::size_t i : chosen) {
        const PositionLine& line = lines[i];
        replayPosition(field, line);
        for (std::int32_t row : listLegalTurns(field)) {
            playPattern(field, row);
            std::int32_t value = 0;
            std::vector<KickRecord> chain;
            const bool searchScores = searchPenaltyKicks(field, value, chain) && value == std::numeric_limits<std::int32_t>::max();
            EXPECT_EQ(kicksCanScore(SearchBoard(field), 1), searchScores) << "line " << line.lineNumber << ", row " << row;
            goals += searchScores;
            ++positions;
            takeBackPattern(field);
        }
    }
    EXPECT_GT(goals, 50u) << "of " << positions;
}

TEST(TranspositionTable, GivesBackWhatWasStoredUnderItsHashOnly)
{
    using Entry = TranspositionTable::Entry;
    using Bound = TranspositionTable::Bound;
    TranspositionTable table(4);
    const std::pair<std::uint64_t, Entry> stored[] = {
        {0x1234'5678'9abc'def0u, {-1'000'000, 24, Bound::upper, 355}},
        {0x0fed'cba9'8765'4321u, {12, 2, Bound::exact, TranspositionTable::noRow}},
        {0x5555'aaaa'5555'aaa2u, {-500, 7, Bound::lower, 0}},
    };
    for (const auto& [hash, entry] : stored) table.store(hash, entry);
    for (const auto& [hash, entry] : stored) {
        const auto found = table.probe(hash);
        ASSERT_TRUE(found) << hash;
        EXPECT_EQ((std::tuple{found->value, found->depth, found->bound, found->bestRow}),
                  (std::tuple{entry.value, entry.depth, entry.bound, entry.bestRow}));
    }
    EXPECT_FALSE(table.probe(0x1234'5678'9abc'def0u ^ 0x100)) << "same slot, other position";
    table.store(0x1234'5678'9abc'def0u ^ 0x100, {1, 3, Bound::exact, 1});
    EXPECT_FALSE(table.probe(0x1234'5678'9abc'def0u)) << "the slot was taken over";
}

// The threads of the computer's search follow the process's CPU affinity, as
// taskset sets it, not the machine's count.
TEST(Processors, FollowTheAffinityMask)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(availableProcessors(), static_cast<std::size_t>(CPU_COUNT(&allowed)));
    std::size_t seenOnOne = 0;
    std::thread narrowed([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &one);
                break;
            }
        if (sched_setaffinity(0, sizeof one, &one) == 0) seenOnOne = availableProcessors();
    });
    narrowed.join();
    EXPECT_EQ(seenOnOne, 1u);
}

} // namespace
