// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::int32_t> draws(std::uint32_t seed, int count)
{
    seedRandom(seed);
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(drawRandom());
    return values;
}

TEST(Random, SameSeedSameSequenceWithinRange)
{
    const auto first = draws(1234, 1000);
    EXPECT_EQ(draws(1234, 1000), first);
    EXPECT_NE(draws(1235, 1000), first);
    bool high = false, low = false;
    for (std::int32_t v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, randomMax);
        high |= v > randomMax / 2;
        low |= v < randomMax / 2;
    }
    EXPECT_TRUE(high && low);
}

// Each thread has its own generator: drawing on one never moves another's.
TEST(Random, ThreadsDoNotShareTheGenerator)
{
    const auto expected = draws(99, 50);
    seedRandom(99);
    std::vector<std::int32_t> mine;
    std::thread other([] { draws(7, 500); });
    for (int i = 0; i < 25; ++i) mine.push_back(drawRandom());
    other.join();
    for (int i = 0; i < 25; ++i) mine.push_back(drawRandom());
    EXPECT_EQ(mine, expected);
}

// QUILLET_SEED fixes the game's seed only when it is a whole decimal number that fits
// in 32 bits; anything else leaves the clock's.
TEST(Random, SeedFromTheEnvironment)
{
    struct Case {
        const char* text;
        std::optional<std::uint32_t> seed;
    };
    const Case cases[] = {
        {"0", 0u},          {"12345", 12345u}, {"4294967295", 4294967295u}, {"4294967296", std::nullopt},
        {"", std::nullopt}, {"-1", std::nullopt}, {" 7", std::nullopt},     {"7x", std::nullopt},
        {"+7", std::nullopt}, {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        setenv("QUILLET_SEED", c.text, 1);
        EXPECT_EQ(seedFromEnvironment(), c.seed) << '"' << c.text << '"';
        if (c.seed) {
            EXPECT_EQ(replayableSeed(), *c.seed) << '"' << c.text << '"';
        }
    }
    unsetenv("QUILLET_SEED");
    EXPECT_EQ(seedFromEnvironment(), std::nullopt);
}

} // namespace
