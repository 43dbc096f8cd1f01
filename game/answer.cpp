// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer.h"

#include <stdexcept>

namespace {

// Converts an Answer to and from its byte form and mirrors it for the other side. Encoder and
// decoder share one fixed layout, so a change to one needs the same change in the other.
void putUint32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t getUint32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

[[noreturn]] void wrongData() { throw std::runtime_error("wrong data to deserialize Answer"); }

} // namespace

std::vector<std::uint8_t> encodeBody(const Answer& answer)
{
    std::vector<std::uint8_t> block;
    // The 13 bytes are status (4), doPen (1) and the two counts (4 each). Three steps and one kick
    // take 13 + 12 + 8 = 33.
    block.reserve(13 + 4 * answer.steps.size() + 8 * answer.penalty.size());
    putUint32(block, answer.status);
    block.push_back(answer.doPen);
    putUint32(block, static_cast<std::uint32_t>(answer.steps.size()));
    for (Direction d : answer.steps) putUint32(block, static_cast<std::uint32_t>(d));
    putUint32(block, static_cast<std::uint32_t>(answer.penalty.size()));
    for (const Kick& kick : answer.penalty) {
        putUint32(block, static_cast<std::uint32_t>(kick.direction));
        putUint32(block, static_cast<std::uint32_t>(kick.length));
    }
    return block;
}

Answer::Answer(std::size_t size, const std::uint8_t* bytes)
{
    // The counts are 32-bit, so 64-bit sums of them cannot wrap into a false match.
    const std::uint64_t available = size;
    // Nine bytes reach to the end of the step count, which is read next.
    if (available < 9) wrongData();
    const std::uint64_t n = getUint32(bytes + 5);
    // The kicks start after their own count, so this check also covers reading that count. With n
    // = 3 they start at byte 25.
    const std::uint64_t kicksAt = 13 + 4 * n;
    if (kicksAt > available) wrongData();
    const std::uint64_t m = getUint32(bytes + 9 + 4 * n);
    // The size must match exactly, so surplus bytes are refused too. Only then are the vectors
    // resized, which keeps a false count from causing a huge allocation.
    if (available != kicksAt + 8 * m) wrongData();

    status = getUint32(bytes);
    doPen = bytes[4];
    steps.resize(n);
    // Direction codes are not checked here; findAnswerFault refuses those outside the range.
    for (std::uint64_t i = 0; i < n; ++i) steps[i] = static_cast<Direction>(getUint32(bytes + 9 + 4 * i));
    penalty.resize(m);
    for (std::uint64_t i = 0; i < m; ++i) {
        const std::uint8_t* kick = bytes + kicksAt + 8 * i;
        penalty[i] = {static_cast<Direction>(getUint32(kick)), static_cast<std::int32_t>(getUint32(kick + 4))};
    }
}

void Answer::mirror()
{
    for (Direction& d : steps) d = opposite(d);
    for (Kick& kick : penalty) kick.direction = opposite(kick.direction);
}
