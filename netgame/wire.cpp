// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/wire.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace wire {

namespace {

// Turns coins, commands and answers into message bytes and back, with shifts that give the same
// byte order on any machine. Outgoing messages are built whole, while incoming answers pass
// through AnswerReader, whose bodySize_ carries the announced length from one take to the next.
std::uint32_t readUint32(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

// Lowest byte first: 300 becomes 44, 1, 0, 0.
std::array<std::uint8_t, 4> littleEndian(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

} // namespace

vorn::net::Buffer coinMessage(std::int32_t coin)
{
    return vorn::net::Buffer(littleEndian(static_cast<std::uint32_t>(coin)));
}

std::int32_t readCoin(std::span<const std::uint8_t> message)
{
    // Bytes after the first four are ignored; a shorter message breaks the precondition of
    // first().
    return static_cast<std::int32_t>(readUint32(message.first(coinSize)));
}

vorn::net::Buffer killServerMessage(std::int32_t n)
{
    std::array<std::uint8_t, killServerSize> bytes{};
    std::memcpy(bytes.data(), "kill server", 11);
    // One digit only, so n must stay within 0..9; 1 gives the text "kill server1".
    bytes[11] = static_cast<std::uint8_t>('0' + n);
    bytes[12] = 0;
    return vorn::net::Buffer(bytes);
}

std::int32_t receiverResultOfKillServer(std::span<const std::uint8_t> message)
{
    const auto textEnd = std::find(message.begin(), message.end(), std::uint8_t{0});
    // Without a zero byte the whole message is the text. An empty text is caught first, as there
    // is no byte before its end to read.
    const bool senderFirst = textEnd != message.begin() && *(textEnd - 1) == '1';
    return senderFirst ? 2 : 1;
}

vorn::net::Buffer initCommandMessage(bool clientFirst)
{
    const std::array<std::uint8_t, initCommandSize> bytes{static_cast<std::uint8_t>(clientFirst ? '1' : '2'), 0};
    return vorn::net::Buffer(bytes);
}

std::optional<bool> readInitCommand(std::span<const std::uint8_t> message)
{
    // The size is tested first, so an empty message is never indexed.
    if (message.size() != initCommandSize || (message[0] != '1' && message[0] != '2')) return std::nullopt;
    return message[0] == '1';
}

std::optional<std::uint32_t> readAnswerLength(std::span<const std::uint8_t> lengthWord)
{
    if (lengthWord.size() != lengthWordSize) return std::nullopt;
    const std::uint32_t length = readUint32(lengthWord);
    // Both bounds are allowed: 13 and 65536 pass, 12 and 65537 do not.
    if (length < smallestAnswerBody || length > largestAnswerBody) return std::nullopt;
    return length;
}

std::vector<std::uint8_t> answerMessage(const Answer& answer)
{
    const std::vector<std::uint8_t> body = encodeBody(answer);
    // A body of 13 bytes makes a message of 17, starting 13, 0, 0, 0.
    std::vector<std::uint8_t> message(lengthWordSize + body.size());
    const auto word = littleEndian(static_cast<std::uint32_t>(body.size()));
    std::copy(word.begin(), word.end(), message.begin());
    std::copy(body.begin(), body.end(), message.begin() + lengthWordSize);
    return message;
}

AnswerReader::Outcome AnswerReader::take(std::span<const std::uint8_t> bytes)
{
    if (!bodySize_) {
        bodySize_ = readAnswerLength(bytes);
        if (!bodySize_)
            return {std::nullopt, "a length word outside " + std::to_string(smallestAnswerBody) + ".." +
                                      std::to_string(largestAnswerBody)};
        // Neither answer nor fault: the length is stored, and nextReadSize now asks for the body.
        return {};
    }
    // Cleared before decoding, so the reader expects a length word next even if the Answer
    // constructor throws.
    bodySize_.reset();
    try {
        return {Answer(bytes.size(), bytes.data()), std::nullopt};
    } catch (const std::runtime_error& error) {
        return {std::nullopt, error.what()};
    }
}

} // namespace wire
