// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/buffer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vorn::net {

// Allocates the array that copies of a Buffer share; a zero count allocates nothing and leaves
// Data() null.
Buffer::Buffer(std::uint32_t count)
    : count(count), bytes(count == 0 ? nullptr : std::make_shared<std::uint8_t[]>(count))
{
}

Buffer::Buffer(std::span<const std::uint8_t> source)
{
    // Checked before the cast, which would cut a size of 2^32 + 5 down to 5.
    if (source.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a Buffer holds at most 4 GiB - 1 bytes");
    *this = Buffer(static_cast<std::uint32_t>(source.size()));
    std::ranges::copy(source, Data());
}

} // namespace vorn::net
