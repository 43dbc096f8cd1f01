// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tests/net/support/raw_partner.h"

#include <cstdint>

namespace quillet::testing {

// The four bytes of a length word as a partner puts them on the wire, low byte
// first, for any value a hostile partner may send.
inline Bytes lengthWord(std::uint32_t length)
{
    return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
}

} // namespace quillet::testing
