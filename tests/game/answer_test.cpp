// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Numbers are little-endian: 4 bytes of status, 1 of doPen, 4 for the step count, 4 for each step,
// then 4 for the kick count. Three steps and no kicks make 4 + 1 + 4 + 12 + 4 = 25 bytes.
const Bytes threeStepsBody = {0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};

Answer decodeBody(const Bytes& body) { return Answer(body.size(), body.data()); }

TEST(AnswerEncoding, KnownBlocks)
{
    Answer steps;
    steps.steps = {1, 1, 2};
    EXPECT_EQ(encodeBody(steps), threeStepsBody);

    // With no steps and no kicks, the body has its smallest size, 13 bytes.
    Answer blocked;
    blocked.doPen = 1;
    EXPECT_EQ(encodeBody(blocked), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));

    Answer kicks;
    // Four different bytes show the byte order: the lowest, 0x04, comes first. One step adds 4
    // bytes and two kicks add 8 each, giving 33. The step -1 comes back unchanged, since decoding
    // checks sizes and leaves directions to the rules.
    kicks.status = 0x01020304;
    kicks.steps = {-1};
    kicks.penalty = {{7, 6}, {1, 3}};
    const Bytes body = encodeBody(kicks);
    ASSERT_EQ(body.size(), 13u + 4 + 16);
    EXPECT_EQ(body[0], 0x04);
    EXPECT_EQ(body[3], 0x01);
    EXPECT_EQ(decodeBody(body), kicks);
}

TEST(AnswerDecoding, BodyGivesTheSameAnswerBack)
{
    Answer expected;
    expected.steps = {1, 1, 2};
    EXPECT_EQ(decodeBody(threeStepsBody), expected);
}

TEST(AnswerDecoding, RefusesBodiesWhoseSizesDoNotFit)
{
    const Bytes& body = threeStepsBody;
    Bytes longer = body;
    longer.push_back(0);
    // n = 2^30: 13 + 4n wraps to 13 in 32-bit arithmetic.
    const Bytes wrapsIn32Bits = {0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0};
    // n = 2^32 - 1: the largest count there is.
    const Bytes largestCount = {0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    // m = 2^29 with no steps: 8m wraps to 0 in 32-bit arithmetic.
    const Bytes kickCountWraps = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20};
    // For the largest count, 13 + 4n wraps to 9 in 32 bits, less than the 13 bytes present, so a
    // check that only asks for enough bytes would pass it.
    struct Case { const char* what; Bytes body; };
    const Case cases[] = {
        {"empty", {}},
        {"8 bytes", Bytes(8, 0)},
        {"9 bytes, no room for the kick count", Bytes(9, 0)},
        {"one byte short", Bytes(body.begin(), body.end() - 1)},
        {"one byte more", longer},
        {"step count wraps", wrapsIn32Bits},
        {"largest step count", largestCount},
        {"kick count wraps", kickCountWraps},
    };
    for (const auto& c : cases) {
        try {
            decodeBody(c.body);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& e) {
            // The exact text ties the refusal to the size check, as other failures could also
            // throw a runtime_error.
            EXPECT_EQ(std::string(e.what()), "wrong data to deserialize Answer") << c.what;
        }
    }
}

// A direction d from 0 to 8 becomes 8 - d, so 0 gives 8 and 5 gives 3, while a kick keeps its
// length. Mirroring twice restores the answer, so the same call serves for sending and receiving.
TEST(AnswerMirror, ReflectsDirectionsAndKeepsTheRest)
{
    Answer answer;
    answer.steps = {0, 1, 5};
    answer.penalty = {{7, 6}};
    answer.doPen = 1;
    const Answer original = answer;
    answer.mirror();
    EXPECT_EQ(answer.steps, (std::vector<Direction>{8, 7, 3}));
    EXPECT_EQ(answer.penalty, (std::vector<Kick>{{1, 6}}));
    EXPECT_EQ(answer.doPen, 1);
    answer.mirror();
    EXPECT_EQ(answer, original);
}

// Received codes can be anything; mirroring must not overflow on them, and they
// stay out of range so that the rules refuse them.
TEST(AnswerMirror, LeavesCodesOutsideTheDirectionsAsTheyAre)
{
    Answer answer;
    // Both ends just outside the range are tried, as 8 - d would swap -1 and 9. For INT32_MIN, 8 -
    // d is 2^31 + 8, too large for 32 bits.
    answer.steps = {INT32_MIN, -1, 9, INT32_MAX};
    answer.penalty = {{INT32_MIN, 6}, {INT32_MAX, 6}};
    const Answer original = answer;
    answer.mirror();
    EXPECT_EQ(answer, original);
}

} // namespace
