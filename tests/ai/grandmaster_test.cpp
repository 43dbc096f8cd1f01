// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_answer.h"
#include "ai/deep_search.h"
#include "ai/search_board.h"
#include "ai/strength.h"
#include "ai/transposition_table.h"
#include "bench/builtin_suite.h"
#include "bench/positions.h"
#include "bench/traps.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

namespace {

std::vector<PositionLine> linesOf(const char* text)
{
    std::istringstream in(text);
    return readPositionLines(in);
}

// Every kick of six points the rules allow from positions of the bench suite: the
// board's flight enters the same points and adds the same weights as the rules'
// kick, and taking it back restores the board, its hash among it.
TEST(SearchBoardKicks, ScoreAsTheRulesAndTakeBackWhole)
{
    Field field;
    std::size_t kicks = 0;
    const std::vector<PositionLine> lines = linesOf(builtinSuite);
    for (std::size_t i = 0; i < lines.size(); i += 7) {
        replayPosition(field, lines[i]);
        for (Direction d = 0; d < 9; ++d) {
            if (d == 4) continue;
            const std::int32_t tx = field.x + 6 * dxOf(d), ty = field.y + 6 * dyOf(d);
            if (tx < 0 || tx >= fieldColumns || ty < 0 || ty >= fieldRows) continue;
            SearchBoard board(field);
            const SearchBoard before = board;
            if (field.penaltyKick(tx, ty) == 0) continue;
            ++kicks;
            const SearchBoard::KickFlight flight = board.kick(d, 6);
            EXPECT_EQ((std::tuple{board.score, board.ballX(), board.ballY()}), (std::tuple{field.score, tx, ty}))
                << "line " << lines[i].lineNumber << ", direction " << int(d);
            for (std::int32_t p = 0; p < visitedSize; ++p)
                ASSERT_EQ(board.entered(p), field.visited[p] != 0) << "point " << p << ", line " << lines[i].lineNumber;
            EXPECT_NE(board.hash(), before.hash());
            board.undoKick(flight);
            EXPECT_EQ((std::tuple{board.score, board.ballX(), board.ballY(), board.hash()}),
                      (std::tuple{before.score, before.ballX(), before.ballY(), before.hash()}));
            for (std::int32_t p = 0; p < visitedSize; ++p) ASSERT_EQ(board.entered(p), before.entered(p));
            field.undoPenaltyKick();
        }
    }
    EXPECT_GT(kicks, 50u);
}

// A new generation forgets what was stored before, without clearing the slots;
// after as many generations as an entry can tell apart, the table is cleared
// for real, so that an old entry never comes back.
TEST(TranspositionTable, ANewGenerationForgetsEverything)
{
    using Bound = TranspositionTable::Bound;
    TranspositionTable table(4);
    const std::uint64_t hash = 0x1234'5678'9abc'def0u;
    table.store(hash, {7, 3, Bound::exact, 12});
    ASSERT_TRUE(table.probe(hash));
    table.newGeneration();
    EXPECT_FALSE(table.probe(hash)) << "stored in the generation before";
    table.store(hash, {8, 4, Bound::lower, 13});
    ASSERT_TRUE(table.probe(hash));
    EXPECT_EQ(table.probe(hash)->value, 8);
    for (int g = 0; g < 600; ++g) {
        table.newGeneration();
        ASSERT_FALSE(table.probe(hash)) << "after " << g + 1 << " more generations";
    }
}

// Tables lent to searches come back emptied: what one search stored is not seen
// by the next.
TEST(TranspositionTable, ALentTableIsEmpty)
{
    const std::uint64_t hash = 0x0fed'cba9'8765'4321u;
    for (int search = 0; search < 3; ++search) {
        LentTable lent(6);
        EXPECT_FALSE((*lent).probe(hash)) << "search " << search;
        (*lent).store(hash, {1, 2, TranspositionTable::Bound::exact, 3});
    }
}

// The trap positions are where Master lost at once: each has a turn that loses at
// once and one that does not, and Grandmaster's search, bounded here by depth
// rather than the clock, takes a safe one in every position of the sample.
TEST(Traps, GrandmastersSearchStepsAroundThem)
{
    const std::vector<PositionLine> traps = linesOf(builtinTraps);
    ASSERT_GE(traps.size(), 20u);
    std::vector<PositionLine> sample;
    Field field;
    for (std::size_t i = 0; i < traps.size(); i += 3) {
        replayPosition(field, traps[i]);
        const std::vector<std::int32_t> legal = listLegalTurns(field);
        const std::vector<std::int32_t> safe = safeTurns(field);
        EXPECT_FALSE(safe.empty()) << "line " << traps[i].lineNumber;
        EXPECT_LT(safe.size(), legal.size()) << "line " << traps[i].lineNumber << " has no trap";
        sample.push_back(traps[i]);
    }
    const CandidateSearch grandmaster = [](Field& f, const std::vector<std::int32_t>& candidates,
                                           const SearchControl& control) {
        return deepSearchCandidates(f, candidates, DeepLimits{strongDepth, {}, {}, true}, 1, control);
    };
    const TrapScore score = scoreOnTraps(sample, grandmaster);
    EXPECT_EQ(score.safe, score.positions);
    EXPECT_EQ(score.positions, sample.size());
}

// Positions of the bench suite where lines run through cramped positions: searched
// three turns deep, Grandmaster values them and ties for the best among the same
// turns as a search of five turns without the deeper look at the cramped ones,
// and not as one of three.
TEST(GrandmasterSearch, LooksDeeperWhereTheMoverHasFewTurns)
{
    struct Case {
        std::size_t position;   // in the bench suite
        std::int32_t best;
        std::vector<std::int32_t> rows;
    };
    const Case cases[] = {{14, -47, {342}}, {26, -293, {325}}, {48, 807, {321, 333}}};
    const std::vector<PositionLine> lines = linesOf(builtinSuite);
    for (const Case& c : cases) {
        Field field;
        replayPosition(field, lines.at(c.position));
        const RootSearch search = deepSearchCandidates(field, listLegalTurns(field), DeepLimits{3, {}, {}, true}, 1);
        std::vector<std::int32_t> rows;
        for (const RootAlternative& a : search.alternatives) rows.push_back(a.row);
        EXPECT_EQ(search.best, c.best) << "position " << c.position;
        EXPECT_EQ(rows, c.rows) << "position " << c.position;
    }
}

// Positions of games against Master where Grandmaster's turn blocks the other side
// and no chain of kicks scores: it kicks to where its search found the ball best
// placed, which is not where the kick search's greatest score would leave it. The
// rules take every kick, and the last one hands the turn back.
TEST(GrandmasterKicks, LeaveTheBallWhereItsSearchChose)
{
    const char* const positions[] = {
        "C 1 2 7 8 8 7 8 3 8 6 7 8",
        "C 1 2 7 8 8 7 8 3 8 6 7 8 2 0 7 k8x6 6 8 1 k1x6 6 3 8 3 0 0",
        "L 8 5 7 8 2 0 2 8 2 2 8 3 6 6 0 k0x6 6 8 1 8 6 0 7 6 5 8 3 3 8 8 3 3 3 2 0 6 5 6 0 2 3 6 8 7 3 1 6 0 7 8 6 1 k2x6",
    };
    for (const char* text : positions) {
        Field field;
        replayPosition(field, linesOf(text).at(0));
        const RootSearch search =
            deepSearchCandidates(field, listLegalTurns(field), DeepLimits{strongDepth, {}, {}, true}, 1);
        ASSERT_FALSE(search.alternatives.empty()) << text;
        const RootAlternative& chosen = search.alternatives.front();
        ASSERT_EQ(chosen.replies, 0) << text;
        ASSERT_FALSE(chosen.kicks.empty()) << text;
        for (Direction d : turnPatterns().rows[chosen.row]) ASSERT_NE(field.step(field.x + dxOf(d), field.y + dyOf(d)), stepRefused);
        EXPECT_NE(planKicks(field), chosen.kicks) << text;
        for (const DirectionAndLength& k : chosen.kicks) {
            ASSERT_NE(field.penaltyKick(field.x + k.length * dxOf(k.direction), field.y + k.length * dyOf(k.direction)),
                      kickRefused)
                << text;
        }
        EXPECT_FALSE(listLegalTurns(field).empty()) << text << ": the kicks should hand the turn back";
    }
}

} // namespace
