// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer.h"
#include "fuzz_support.h"
#include "netgame/wire.h"

#include <algorithm>
#include <stdexcept>

// Any body either fails to decode, or decodes to an Answer whose encoding is the
// length word of those bytes followed by the bytes themselves; mirrored twice,
// the Answer is itself again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Answer answer;
    try {
        answer = Answer(size, data);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::vector<std::uint8_t> block = wire::answerMessage(answer);
    fuzz::require(block.size() == size + 4, "the encoding has another size");
    const std::uint32_t lengthWord = std::uint32_t(block[0]) | std::uint32_t(block[1]) << 8 |
                                     std::uint32_t(block[2]) << 16 | std::uint32_t(block[3]) << 24;
    fuzz::require(lengthWord == size, "the length word is not the body's size");
    fuzz::require(std::equal(block.begin() + 4, block.end(), data), "the encoding differs from the body");
    Answer twice = answer;
    twice.mirror();
    twice.mirror();
    fuzz::require(twice == answer, "mirrored twice the answer changed");
    return 0;
}
