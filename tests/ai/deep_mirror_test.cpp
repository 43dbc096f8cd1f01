// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/deep_search.h"
#include "ai/move_search.h"
#include "ai/search_board.h"
#include "bench/builtin_suite.h"
#include "bench/positions.h"
#include "game/field.h"
#include "game/legal_turns.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

RootSearch searchTo(Field& field, std::int32_t depth, bool seesTraps)
{
    return deepSearchCandidates(field, listLegalTurns(field), DeepLimits{depth, {}, {}, seesTraps}, 1);
}

// The deep search values a goal a million less the plies it takes: seen one ply
// further from the root it is worth one less.
std::int32_t onePlyFurther(std::int32_t value)
{
    constexpr std::int32_t decided = 1'000'000 - 1000;
    return value > decided ? value - 1 : value < -decided ? value + 1 : value;
}

// What a search the same from both sides must find at the root: each candidate
// is worth what the root search of the position it leaves, as the other side sees
// it (the point reflection, the sides' roles swapped), finds for that side, one
// turn less deep. Nothing where a candidate ends the game, blocks the other side
// or leaves it more turns than a line ends at, or leaves it with so few turns that
// the line looks deeper there: the root does neither of the last two.
std::optional<RootSearch> fromTheOtherSide(Field& field, std::int32_t depth, bool seesTraps)
{
    RootSearch expected;
    std::vector<std::int32_t> values;
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.size() < 2) return std::nullopt;   // answered without a search
    for (std::int32_t row : candidates) {
        playPattern(field, row);
        std::int32_t replies = 0;
        SearchBoard(field).forEachLegalRow([&replies](std::int32_t, std::int32_t) { ++replies; });
        Field other;
        other.copyMirroredPositionFrom(field);
        const bool plain = !field.ballInGoal() && replies > 1 && replies <= wideOpenTurns && !(seesTraps && replies <= 10);
        if (plain) values.push_back(-onePlyFurther(searchTo(other, depth - 1, seesTraps).best));
        takeBackPattern(field);
        if (!plain) return std::nullopt;
        expected.best = std::max(expected.best, values.back());
        expected.alternatives.push_back({row, replies});
    }
    std::vector<RootAlternative> best;
    for (std::size_t i = 0; i < values.size() && best.size() < maxAlternatives; ++i)
        if (values[i] == expected.best) best.push_back(expected.alternatives[i]);
    expected.alternatives = best;
    return expected;
}

// On every position of the bench suite, at four turns, Strong's and Master's search
// and Grandmaster's: their kicks and their looks at blocks whose kicks score,
// from either side.
TEST(DeepSearch, IsTheSameFromBothSidesOnTheSuite)
{
    std::istringstream suite(builtinSuite);
    const std::vector<PositionLine> lines = readPositionLines(suite);
    Field field;
    for (const bool seesTraps : {false, true}) {
        std::size_t compared = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            replayPosition(field, lines[i]);
            const std::optional<RootSearch> expected = fromTheOtherSide(field, 4, seesTraps);
            if (!expected) continue;
            ++compared;
            const RootSearch found = searchTo(field, 4, seesTraps);
            const std::string where = "line " + std::to_string(lines[i].lineNumber) + (seesTraps ? ", traps" : "");
            EXPECT_EQ(found.best, expected->best) << where;
            std::vector<std::int32_t> rows, expectedRows;
            for (const RootAlternative& a : found.alternatives) rows.push_back(a.row);
            for (const RootAlternative& a : expected->alternatives) expectedRows.push_back(a.row);
            EXPECT_EQ(rows, expectedRows) << where;
        }
        EXPECT_GT(compared, 20u) << (seesTraps ? "traps" : "");
    }
}

} // namespace
