#include "game/random.h"

#include <gtest/gtest.h>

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

} // namespace
