// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/wire.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace wire {

namespace {

std::uint32_t readUint32(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

} // namespace

vorn::net::Buffer coinMessage(std::int32_t coin)
{
    const auto value = static_cast<std::uint32_t>(coin);
    const std::array<std::uint8_t, coinSize> bytes{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                                  static_cast<std::uint8_t>(value >> 16),
                                                  static_cast<std::uint8_t>(value >> 24)};
    return vorn::net::Buffer(bytes);
}

std::int32_t readCoin(std::span<const std::uint8_t> message)
{
    return static_cast<std::int32_t>(readUint32(message.first(coinSize)));
}

vorn::net::Buffer killServerMessage(std::int32_t n)
{
    std::array<std::uint8_t, killServerSize> bytes{};
    std::memcpy(bytes.data(), "kill server", 11);
    bytes[11] = static_cast<std::uint8_t>('0' + n);
    bytes[12] = 0;
    return vorn::net::Buffer(bytes);
}

std::int32_t receiverResultOfKillServer(std::span<const std::uint8_t> message)
{
    const auto textEnd = std::find(message.begin(), message.end(), std::uint8_t{0});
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
    if (message.size() != initCommandSize || (message[0] != '1' && message[0] != '2')) return std::nullopt;
    return message[0] == '1';
}

std::optional<std::uint32_t> readAnswerLength(std::span<const std::uint8_t> lengthWord)
{
    if (lengthWord.size() != lengthWordSize) return std::nullopt;
    const std::uint32_t length = readUint32(lengthWord);
    if (length < smallestAnswerBody || length > largestAnswerBody) return std::nullopt;
    return length;
}

} // namespace wire
