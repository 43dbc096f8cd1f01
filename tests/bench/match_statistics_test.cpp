// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/match_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

TEST(EloDifference, FromTheScoreWithItsInterval)
{
    struct Case {
        const char* what;
        std::uint32_t wins, losses, draws;
        double elo, low, high;
    };
    // Score s is worth -400 log10(1/s - 1); the interval is s +- 1.96 standard errors.
    const Case cases[] = {
        {"even", 100, 100, 0, 0.0, -48.5, 48.5},
        {"three in four", 150, 50, 0, 190.8, 139.0, 251.9},
        {"draws count half", 50, 50, 100, 0.0, -34.2, 34.2},
        {"one in four", 50, 150, 0, -190.8, -251.9, -139.0},
    };
    for (const Case& c : cases) {
        const EloEstimate e = eloDifference(c.wins, c.losses, c.draws);
        EXPECT_NEAR(e.elo, c.elo, 0.1) << c.what;
        EXPECT_NEAR(e.low, c.low, 0.1) << c.what;
        EXPECT_NEAR(e.high, c.high, 0.1) << c.what;
    }
}

TEST(EloDifference, ASweepStaysFiniteAndOnItsSide)
{
    const EloEstimate all = eloDifference(200, 0, 0);
    EXPECT_NEAR(all.elo, 400 * std::log10(399.0), 0.1) << "half a game short of 200 wins";
    EXPECT_GT(all.low, 0);
    EXPECT_LE(all.low, all.elo);
    EXPECT_EQ(all.high, all.elo);
    const EloEstimate none = eloDifference(0, 0, 0);
    EXPECT_EQ((std::tuple{none.elo, none.low, none.high}), (std::tuple{0.0, 0.0, 0.0}));
}

// Over pairs, the spread is that of the pairs' means: where the two games of a
// pair agree, the pairs are what varies, and the interval is wider than that of
// as many games taken one by one (100 wins and 100 losses: -48.5 to +48.5).
TEST(EloOverPairs, FromTheMeanScoreOfPairsWithItsInterval)
{
    struct Case {
        const char* what;
        std::vector<double> pairs;
        double elo, low, high;
    };
    auto repeated = [](std::initializer_list<std::pair<double, int>> counts) {
        std::vector<double> pairs;
        for (const auto& [score, n] : counts) pairs.insert(pairs.end(), n, score);
        return pairs;
    };
    const Case cases[] = {
        {"pairs won and lost whole", repeated({{1.0, 50}, {0.0, 50}}), 0.0, -69.0, 69.0},
        {"three in four, half the pairs split", repeated({{1.0, 50}, {0.5, 50}}), 190.8, 148.0, 239.7},
        {"every pair split alike", repeated({{0.5, 100}}), 0.0, -48.5, 48.5},
    };
    for (const Case& c : cases) {
        const EloEstimate e = eloOverPairs(c.pairs);
        EXPECT_NEAR(e.elo, c.elo, 0.1) << c.what;
        EXPECT_NEAR(e.low, c.low, 0.1) << c.what;
        EXPECT_NEAR(e.high, c.high, 0.1) << c.what;
    }
    const EloEstimate sweep = eloOverPairs(repeated({{1.0, 100}}));
    EXPECT_NEAR(sweep.elo, 400 * std::log10(399.0), 0.1) << "half a game short of 200 wins";
    EXPECT_GT(sweep.low, 0);
    EXPECT_EQ(sweep.high, sweep.elo);
    const EloEstimate none = eloOverPairs({});
    EXPECT_EQ((std::tuple{none.elo, none.low, none.high}), (std::tuple{0.0, 0.0, 0.0}));
}

TEST(Percentile, IsTheNearestRank)
{
    const std::vector<double> values = {5, 1, 4, 2, 3, 10, 6, 8, 7, 9};
    EXPECT_EQ(percentile(values, 0.5), 5);
    EXPECT_EQ(percentile(values, 0.99), 10);
    EXPECT_EQ(percentile(values, 0.1), 1);
    EXPECT_EQ(percentile({42}, 0.99), 42);
    EXPECT_EQ(percentile({}, 0.5), 0);
}

} // namespace
