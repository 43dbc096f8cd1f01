#include "ai/fast_search.h"
#include "ai/move_search.h"
#include "ai/strength.h"
#include "bench/builtin_suite.h"
#include "bench/positions.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

#include <gtest/gtest.h>

#include <random>
#include <system_error>
#include <thread>
#include <sstream>

namespace {

// The plain search is slow under the sanitizers: there every eighth position is
// compared, elsewhere all of them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t positionStride = 8;
#else
constexpr std::size_t positionStride = 1;
#endif
constexpr int shards = 24;
constexpr unsigned randomGames = 40;
constexpr std::size_t randomPositionEvery = 6;
constexpr std::uint32_t seed = 20261218;

// A random move in the position format: a random legal turn, or, when the side
// to move is blocked, random kicks of the other side until one lands fresh.
void playRandomMove(Field& field, std::string& line, std::mt19937& random)
{
    const std::vector<std::int32_t> legal = listLegalTurns(field);
    if (!legal.empty()) {
        for (Direction d : turnPatterns().rows[legal[random() % legal.size()]]) {
            field.step(field.x + dxOf(d), field.y + dyOf(d));
            appendStep(line, d);
            if (field.ballInGoal()) return;
        }
        return;
    }
    for (;;) {
        std::vector<Kick> kicks;
        for (Direction d : stepDirections)
            for (std::int32_t length = 1; length <= 6; ++length)
                if (field.isPenaltyTarget(field.x + length * dxOf(d), field.y + length * dyOf(d)))
                    kicks.push_back({d, length});
        const Kick kick = kicks[random() % kicks.size()];
        appendKick(line, kick);
        if (field.penaltyKick(field.x + kick.length * dxOf(kick.direction), field.y + kick.length * dyOf(kick.direction)) == 1)
            return;
    }
}

// Every sixth position of seeded random games in which a side is to move.
std::vector<PositionLine> randomPlayPositions()
{
    std::mt19937 random(seed);
    std::vector<PositionLine> positions;
    Field field;
    for (unsigned game = 0; game < randomGames; ++game) {
        std::string line = game % 2 == 0 ? "L" : "C";
        field.newGame(game % 2 == 0);
        for (std::size_t move = 0; !field.ballInGoal() && field.movesMade() < 400; ++move) {
            if (move % randomPositionEvery == 0) positions.push_back({game + 1, line});
            playRandomMove(field, line, random);
        }
    }
    return positions;
}

const std::vector<PositionLine>& comparedPositions()
{
    static const std::vector<PositionLine> positions = [] {
        std::istringstream suite(builtinSuite);
        std::vector<PositionLine> all = readPositionLines(suite);
        for (PositionLine& p : randomPlayPositions()) all.push_back(p);
        std::vector<PositionLine> picked;
        for (std::size_t i = 0; i < all.size(); i += positionStride) picked.push_back(all[i]);
        return picked;
    }();
    return positions;
}

TEST(FastSearchPositions, CoverTheCasesThatMatter)
{
    int total = 0, fourDeep = 0, stuck = 0, nearTop = 0, nearBottom = 0;
    Field field;
    field.stopRequested = false;
    for (const PositionLine& line : comparedPositions()) {
        replayPosition(field, line);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        if (candidates.empty()) continue;
        ++total;
        fourDeep += candidates.size() < fewCandidates;
        nearTop += field.y <= 6;
        nearBottom += field.y >= 24;
        for (std::int32_t row : candidates) {
            playPattern(field, row);
            const bool userStuck = listLegalTurns(field).empty();
            takeBackPattern(field);
            if (userStuck) {
                ++stuck;
                break;
            }
        }
    }
    const int expected = static_cast<int>(640 / positionStride);
    EXPECT_GE(total, expected);
    EXPECT_GE(fourDeep * 32, expected);
    EXPECT_GE(stuck * 10, expected);
    EXPECT_GE(nearTop * 10, expected);
    EXPECT_GE(nearBottom * 10, expected);
}

class FastSearchMatchesPlain : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Shards, FastSearchMatchesPlain, ::testing::Range(0, shards));

// As the game plays, and on one thread and on four whatever the machine has, so
// that the merge of the threads' shares is checked everywhere.
TEST_P(FastSearchMatchesPlain, SameBestAlternativesAndRepliesOnOneAndOnFourThreads)
{
    const std::vector<PositionLine>& positions = comparedPositions();
    // The Classic level as the game plays it is the fast search.
    const CandidateSearch classic = searchAt(Strength::Classic);
    Field field;
    field.stopRequested = false;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < positions.size(); i += shards) {
        replayPosition(field, positions[i]);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        if (candidates.empty()) continue;
        const RootSearch plain = searchCandidates(field, candidates);
        const std::int32_t plainDepth = field.searchDepth;
        const RootSearch fast = classic(field, candidates);
        ASSERT_EQ(fast.best, plain.best) << positions[i].text;
        ASSERT_EQ(fast.alternatives, plain.alternatives) << positions[i].text;
        ASSERT_EQ(field.searchDepth, plainDepth);
        for (const std::size_t threads : {1u, 4u}) {
            field.searchDepth = 0;
            const RootSearch shared = fastSearchCandidatesOn(field, candidates, threads);
            ASSERT_EQ(shared.best, plain.best) << positions[i].text << " on " << threads;
            ASSERT_EQ(shared.alternatives, plain.alternatives) << positions[i].text << " on " << threads;
            ASSERT_EQ(field.searchDepth, plainDepth) << threads;
        }
    }
}

// A machine that cannot start more threads must still get the full search: the
// threads that run take over the missing helpers' candidates.
TEST(FastSearchThreads, HelpersThatCannotStartLeaveTheirShareToTheOthers)
{
    const std::vector<PositionLine>& positions = comparedPositions();
    Field field;
    field.stopRequested = false;
    for (std::size_t i = 0; i < positions.size(); i += 40) {
        replayPosition(field, positions[i]);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        if (candidates.empty()) continue;
        const RootSearch alone = fastSearchCandidatesOn(field, candidates, 1);
        for (int started : {0, 1}) {
            int calls = 0;
            const SearchThreadStarter startFewer = [&](std::function<void()> job) {
                if (calls++ >= started) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                return std::thread(std::move(job));
            };
            const RootSearch shared = fastSearchCandidatesOn(field, candidates, 4, startFewer);
            ASSERT_EQ(shared.best, alone.best) << positions[i].text;
            ASSERT_EQ(shared.alternatives, alone.alternatives) << positions[i].text;
        }
    }
}

} // namespace
