// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/network_error.h"
#include "net/socket.h"

#include <cerrno>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace vorn::net {

// A non-zero result is itself the error code (getaddrinfo): raises NetworkError(message, result).
void CheckResultCode(int result, const std::string& message);

// -1 raises NetworkError(message, errno); every other value, 0 included, is returned.
template <std::integral T>
T CheckSocketResult(T value, const std::string& message)
{
    if (value == -1)
        throw NetworkError(message, errno);
    return value;
}

// One send() on a socket reported writable; returns the bytes written. Never raises
// SIGPIPE: a partner that has gone is an error of this call, not the end of the process.
// Nothing when the call was interrupted by a signal or the socket could not take bytes
// after all (EINTR, EAGAIN): nothing moved, and the connection is as it was.
std::optional<std::uint32_t> SendSome(Socket socket, const std::uint8_t* data, std::uint32_t length);

// One recv() on a socket reported readable; returns the bytes read, 0 when the partner
// has closed its side, nothing when the call is to be tried again (as for SendSome).
std::optional<std::uint32_t> ReceiveSome(Socket socket, std::uint8_t* data, std::uint32_t length);

} // namespace vorn::net
