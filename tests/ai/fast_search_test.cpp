// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/fast_search.h"
#include "ai/move_search.h"
#include "ai/strength.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"
#include "tests/ai/compared_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

namespace {

constexpr int shards = 4;
// The plain search is slow: the record is checked against it live on every
// this many-th position only. Whether the record is stale is the same in every
// build, so the sanitizers' builds, where the search is slower still, check
// fewer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t liveCheckEvery = 160;
#else
constexpr std::size_t liveCheckEvery = 20;
#endif

const PlainRecord& plainRecord()
{
    static const PlainRecord record = [] {
        std::ifstream in(QUILLET_PLAIN_RECORD);
        if (!in) throw std::runtime_error("cannot read " QUILLET_PLAIN_RECORD);
        return readPlainRecord(in);
    }();
    return record;
}

const PlainResult* recorded(const PositionLine& line)
{
    const auto found = plainRecord().find(positionKey(line));
    return found == plainRecord().end() ? nullptr : &found->second;
}

TEST(FastSearchPositions, CoverTheCasesThatMatter)
{
    int total = 0, fourDeep = 0, stuck = 0, nearTop = 0, nearBottom = 0;
    Field field;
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
    const int expected = 640;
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
TEST_P(FastSearchMatchesPlain, OnOneAndOnFourThreads)
{
    const std::vector<PositionLine>& positions = comparedPositions();
    // The Classic level as the game plays it is the fast search.
    const CandidateSearch classic = searchAt(Strength::Classic);
    Field field;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < positions.size(); i += shards) {
        replayPosition(field, positions[i]);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        if (candidates.empty()) continue;
        const PlainResult* plain = recorded(positions[i]);
        ASSERT_NE(plain, nullptr) << "not in the plain search's record: " << positions[i].text;
        field.searchDepth = 0;
        const RootSearch fast = classic(field, candidates, {});
        ASSERT_EQ((PlainResult{fast.best, field.searchDepth, fast.alternatives}), *plain) << positions[i].text;
        for (const std::size_t threads : {1u, 4u}) {
            field.searchDepth = 0;
            const RootSearch shared = fastSearchCandidatesOn(field, candidates, threads);
            ASSERT_EQ((PlainResult{shared.best, field.searchDepth, shared.alternatives}), *plain)
                << positions[i].text << " on " << threads;
        }
    }
}

// The record holds exactly the compared positions in which a side is to move
// (each once, though the random games all start alike), and what it holds is what
// the plain search finds today: a record left behind by a change to the plain
// search or to the positions fails here.
TEST(PlainSearchRecord, HoldsEveryComparedPositionOnce)
{
    Field field;
    std::set<std::uint64_t> withTurns;
    for (const PositionLine& line : comparedPositions()) {
        replayPosition(field, line);
        if (!listLegalTurns(field).empty()) withTurns.insert(positionKey(line));
    }
    EXPECT_EQ(plainRecord().size(), withTurns.size());
}

TEST(PlainSearchRecord, AgreesWithThePlainSearchLive)
{
    const std::vector<PositionLine>& positions = comparedPositions();
    Field field;
    for (std::size_t i = 0; i < positions.size(); i += liveCheckEvery) {
        const std::optional<PlainResult> live = searchPlainly(field, positions[i]);
        const PlainResult* plain = recorded(positions[i]);
        ASSERT_EQ(live.has_value(), plain != nullptr) << positions[i].text;
        if (live) {
            EXPECT_EQ(*live, *plain) << "the record is stale, make it again with quillet-record-plain-search: "
                                     << positions[i].text;
        }
    }
}

// Runs only the first so many helpers of a search, each on a thread of its own.
class FewerThreads final : public SearchThreads {
public:
    explicit FewerThreads(std::size_t helpers) : helpers(helpers) {}

    void runBeside(std::size_t wanted, const std::function<void(std::size_t)>& job,
                   const std::function<void()>& own) override
    {
        std::vector<std::thread> threads;
        for (std::size_t h = 0; h < std::min(wanted, helpers); ++h) threads.emplace_back(job, h);
        own();
        for (std::thread& t : threads) t.join();
    }

private:
    std::size_t helpers;
};

// A machine that cannot start more threads, or a pool whose workers are busy,
// must still get the full search: the threads that run take over the missing
// helpers' candidates.
TEST(FastSearchThreads, HelpersThatGetNoThreadLeaveTheirShareToTheOthers)
{
    const std::vector<PositionLine>& positions = comparedPositions();
    Field field;
    for (std::size_t i = 0; i < positions.size(); i += 40) {
        replayPosition(field, positions[i]);
        const std::vector<std::int32_t> candidates = listLegalTurns(field);
        if (candidates.empty()) continue;
        const RootSearch alone = fastSearchCandidatesOn(field, candidates, 1);
        for (std::size_t started : {0u, 1u}) {
            FewerThreads fewer(started);
            const RootSearch shared = fastSearchCandidatesOn(field, candidates, 4, {neverStopped(), fewer});
            ASSERT_EQ(shared.best, alone.best) << positions[i].text;
            ASSERT_EQ(shared.alternatives, alone.alternatives) << positions[i].text;
        }
    }
}

} // namespace
