// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/socket.h"

namespace vorn::net {

// Each returns 0 on success and -1 with errno set, like the calls they wrap, so that
// callers choose between CheckSocketResult and ignoring a failure.

// Calls on the socket return at once instead of waiting.
int SetNonBlocking(Socket socket);
// Small messages go out at once instead of being gathered.
int SetNoDelay(Socket socket);
// Closing returns at once; unsent data is still delivered in the background.
int SetLingerOff(Socket socket);
// A new listener may bind the port while old connections on it are still winding down.
int SetReuseAddress(Socket socket);
// An IPv6 socket also takes IPv4 callers (IPV6_V6ONLY off).
int SetDualStack(Socket socket);

// The socket's pending error (SO_ERROR), which reading clears; 0 when there is none.
int TakePendingError(Socket socket);

} // namespace vorn::net
