// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"
#include "net/buffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Every message that two copies exchange, as bytes: the handshake of a partner
// game, the init command of self-play, and the length word before each Answer
// body (the body itself is the Answer's own encoding). All integers are
// little-endian. Received bytes are read only through these functions, which
// check every size before using a value.
namespace wire {

constexpr std::uint32_t coinSize = 4;        // a 32-bit signed coin number, 0..32767
constexpr std::uint32_t killServerSize = 13; // "kill server", one digit, a zero byte
constexpr std::uint32_t lengthWordSize = 4;  // the count of the Answer body that follows
constexpr std::uint32_t initCommandSize = 2; // self-play: '1' or '2', a zero byte

// The smallest body is an Answer without moves. No legal answer comes near the
// largest: three steps and 8,000 kicks (a side may repeat kicks that land on
// entered points, so nothing in the rules bounds them, but no player kicks that
// often in one turn). The bound keeps what a partner can make us allocate at
// 64 KiB.
constexpr std::uint32_t smallestAnswerBody = 13;
constexpr std::uint32_t largestAnswerBody = 64 * 1024;

vorn::net::Buffer coinMessage(std::int32_t coin);
std::int32_t readCoin(std::span<const std::uint8_t> message); // requires coinSize bytes

// n is 1 or 2: 1 says that the sender's local player moves first.
vorn::net::Buffer killServerMessage(std::int32_t n);
// Who moves first as seen by the receiver: 2 when the text (the bytes before the
// first zero byte) ends in '1', otherwise 1.
std::int32_t receiverResultOfKillServer(std::span<const std::uint8_t> message);

// Self-play's init command, seen from the client that receives it: '1' when the
// client's computer makes the first turn, '2' when the server's does.
vorn::net::Buffer initCommandMessage(bool clientFirst);
// Whether the client's computer makes the first turn, or nothing when the message
// is not initCommandSize bytes or its first byte is neither '1' nor '2'.
std::optional<bool> readInitCommand(std::span<const std::uint8_t> message);

// The body count of a length word, or nothing when the word is not four bytes or
// the count lies outside smallestAnswerBody..largestAnswerBody.
std::optional<std::uint32_t> readAnswerLength(std::span<const std::uint8_t> lengthWord);

// An answer as it goes to the other copy: the length word, then the body, as one
// message.
std::vector<std::uint8_t> answerMessage(const Answer& answer);

// The one reader of the answers that the other copy sends in a running game or in
// self-play: whole reads in, one at a time, first a length word, then the body it
// announces, and again; out, the answer of each body, or the reason the bytes are
// no answer (after which nothing more may be read from that copy).
class AnswerReader {
public:
    struct Outcome {
        std::optional<Answer> answer;      // a body was read whole, as the other copy sent it
        std::optional<std::string> fault;  // the bytes are no answer
    };

    // How many bytes the next read must ask for.
    std::uint32_t nextReadSize() const { return bodySize_ ? *bodySize_ : lengthWordSize; }
    // One read of nextReadSize() bytes, filled.
    Outcome take(std::span<const std::uint8_t> bytes);
    // The next read is a length word.
    void restart() { bodySize_.reset(); }

private:
    std::optional<std::uint32_t> bodySize_;
};

} // namespace wire
