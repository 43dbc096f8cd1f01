// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/evaluation_fit.h"

#include "ai/search_board.h"
#include "game/field.h"
#include "tests/support/place_ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The features of a few positions of a fresh game, for the computer (attacking
// the bottom goal, row 30) and for the user's side.
TEST(PositionFeatures, MeasureWhereTheBallStands)
{
    struct Case {
        const char* what;
        std::int32_t x, y, goalSide;
        double toGoal, toOwnGoal, freeAround, toDeadEnd;
    };
    const Case cases[] = {
        {"kick-off, computer", kickOffX, kickOffY, 1, 1.5, 1.5, 1.0, 1.0},
        {"two rows above the bottom goal", 11, 28, 1, 0.2, 2.8, 1.0, 1.0},
        {"the same for the user's side", 11, 28, -1, 2.8, 0.2, 1.0, 1.0},
        {"in a corner, beside the posts' row", 1, 29, 1, 0.8, 2.9, 3.0 / 8, 1.0},
    };
    for (const Case& c : cases) {
        Field field;
        field.newGame(false);
        placeBall(field, c.x, c.y);
        const Features f = positionFeatures(SearchBoard(field), c.goalSide, 150);
        EXPECT_DOUBLE_EQ(f[feature::turns], 1.5) << c.what;
        EXPECT_DOUBLE_EQ(f[feature::toGoal], c.toGoal) << c.what;
        EXPECT_DOUBLE_EQ(f[feature::toOwnGoal], c.toOwnGoal) << c.what;
        EXPECT_DOUBLE_EQ(f[feature::freeAround], c.freeAround) << c.what;
        EXPECT_DOUBLE_EQ(f[feature::toDeadEnd], c.toDeadEnd) << c.what;
    }
}

// A dead end: a free point whose neighbours are all entered but one.
TEST(PositionFeatures, FindTheNearestDeadEnd)
{
    Field field;
    field.newGame(false);
    for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx) field.visited[pointIndexOf(15 + dx, 15 + dy)] = 1;
    field.visited[pointIndexOf(15, 15)] = 0;
    field.visited[pointIndexOf(14, 15)] = 0;
    EXPECT_DOUBLE_EQ(positionFeatures(SearchBoard(field), 1, 0)[feature::toDeadEnd], 0.4) << "four columns away";
}

// Samples drawn from a known model: the fit comes back to its weights, and the
// same samples and seed give the same weights to the last bit.
TEST(FitWinLogOdds, FindsTheModelTheOutcomesCameFromAndRepeatsFromItsSeed)
{
    const FeatureWeights truth = {1.0, -2.0, 0.5, 0.0, 0.0, 1.5, -0.5};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 2.0);
    std::vector<OutcomeSample> samples;
    for (int i = 0; i < 20000; ++i) {
        OutcomeSample s{};
        for (double& f : s.features) f = unit(random);
        const double p = 1.0 / (1.0 + std::exp(-winLogOdds(s.features, truth)));
        s.won = unit(random) / 2 < p;
        samples.push_back(s);
    }
    const FeatureWeights fitted = fitWinLogOdds(samples, 11);
    for (std::size_t i = 0; i < truth.size(); ++i) EXPECT_NEAR(fitted[i], truth[i], 0.25) << "weight " << i;
    EXPECT_EQ(fitWinLogOdds(samples, 11), fitted);
    EXPECT_NE(fitWinLogOdds(samples, 12), fitted) << "the order of the samples comes from the seed";
}

// Self-play gives each position of a decided game, labelled for the side that
// was to move there: as many wins as losses, up to the winners' extra turns.
TEST(SelfPlaySamples, LabelEveryPositionOfADecidedGame)
{
    const std::vector<OutcomeSample> samples = selfPlaySamples(5, 4);
    ASSERT_FALSE(samples.empty());
    std::size_t won = 0;
    for (const OutcomeSample& s : samples) won += s.won;
    EXPECT_GT(won, 0u);
    EXPECT_LT(won, samples.size());
    EXPECT_NEAR(static_cast<double>(won), static_cast<double>(samples.size() - won), samples.size() * 0.2);
    EXPECT_EQ(selfPlaySamples(5, 4).size(), samples.size()) << "the games come from the seed";
}

} // namespace
