// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

namespace vorn::net {

// The TCP port on which two copies of the program meet: called, listened on and
// announced on the local network.
inline constexpr std::uint16_t gamePort = 6881;

} // namespace vorn::net
