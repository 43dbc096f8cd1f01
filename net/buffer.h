// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <memory>
#include <span>

namespace vorn::net {

// A byte count and an array of exactly that many bytes, shared by every copy: copies
// never copy bytes, and the array goes with its last copy. The transport fills and
// writes the application's own arrays through these copies.
class Buffer {
public:
    // The empty Buffer, which Send and Receive refuse.
    Buffer() = default;
    // count zero bytes, to be filled by a receive.
    explicit Buffer(std::uint32_t count);
    // A copy of bytes, ready to send. Throws std::length_error beyond 32 bits of count.
    explicit Buffer(std::span<const std::uint8_t> bytes);

    std::uint32_t Count() const { return count; }
    std::uint8_t* Data() const { return bytes.get(); }
    std::span<std::uint8_t> Bytes() const { return {bytes.get(), count}; }
    bool IsEmpty() const { return count == 0 || !bytes; }

private:
    std::uint32_t count = 0;
    std::shared_ptr<std::uint8_t[]> bytes;
};

} // namespace vorn::net
