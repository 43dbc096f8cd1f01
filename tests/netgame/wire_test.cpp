// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An answer's frame between two copies, and the one reader of those frames.
#include "netgame/wire.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Answer threeSteps()
{
    // The default fields of an Answer stay as they are, so only the three steps put bytes other
    // than zero and the count into the body.
    Answer answer;
    answer.steps = {1, 1, 2};
    return answer;
}

TEST(AnswerMessage, IsTheLengthWordThenTheBody)
{
    // 0x19 is 25, low byte first: the length word counts the body alone, not its own four bytes,
    // so the whole frame is 29 bytes.
    const Bytes expected = {0x19, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0,
                            1,    0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(wire::answerMessage(threeSteps()), expected);
}

// Each read as the reader asks for it, and what it makes of it.
struct ReadCase {
    const char* name;
    std::vector<Bytes> reads;
    std::optional<Answer> answer;  // of the last read
    std::optional<std::string> fault;
};

class AnswerReading : public testing::TestWithParam<ReadCase> {};

TEST_P(AnswerReading, TakesALengthWordThenItsBody)
{
    const ReadCase& c = GetParam();
    wire::AnswerReader reader;
    wire::AnswerReader::Outcome outcome;
    // Each take replaces the outcome, so after the loop it belongs to the last read; a fault may
    // come only with that one.
    for (const Bytes& read : c.reads) {
        ASSERT_EQ(reader.nextReadSize(), read.size()) << "the reader asks for another size";
        ASSERT_FALSE(outcome.fault) << "read on after a fault";
        outcome = reader.take(read);
    }
    EXPECT_EQ(outcome.answer, c.answer);
    EXPECT_EQ(outcome.fault, c.fault);
    if (!c.fault) {
        EXPECT_EQ(reader.nextReadSize(), wire::lengthWordSize) << "a length word comes next";
    }
}

const Bytes frame = wire::answerMessage(threeSteps());
// Namespace-scope objects of one file are initialised from top to bottom, so frame must stay above
// the two pieces cut from it.
const Bytes word(frame.begin(), frame.begin() + 4), body(frame.begin() + 4, frame.end());

// The bounds are missed by one on each side: 12 is below 13, and {1, 0, 1, 0} is 65537. Thirteen
// itself passes as a length, so in the last case the fault comes only when the body is taken.
INSTANTIATE_TEST_SUITE_P(
    Frames, AnswerReading,
    testing::Values(ReadCase{"AWholeFrame", {word, body}, threeSteps(), std::nullopt},
                    ReadCase{"TwoFrames", {word, body, word, body}, threeSteps(), std::nullopt},
                    ReadCase{"ALengthWordBelowTheSmallestBody", {{12, 0, 0, 0}}, std::nullopt,
                             "a length word outside 13..65536"},
                    ReadCase{"ALengthWordBeyondTheBound", {{1, 0, 1, 0}}, std::nullopt,
                             "a length word outside 13..65536"},
                    ReadCase{"ABodyWhoseCountsDoNotFit", {{13, 0, 0, 0}, Bytes(13, 0xFF)}, std::nullopt,
                             "wrong data to deserialize Answer"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

} // namespace
