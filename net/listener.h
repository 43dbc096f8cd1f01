// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/socket.h"

namespace vorn::net {

// A non-blocking socket listening on the game port of every local address, for IPv6 and
// IPv4 callers alike; where the machine has no IPv6, for IPv4 callers only. Throws
// NetworkError with the text of the step that failed; then no socket stays open.
SocketHandle ListenOnGamePort();

} // namespace vorn::net
