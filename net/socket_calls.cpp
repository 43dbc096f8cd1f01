// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/socket_calls.h"

#include <sys/socket.h>

#include <cerrno>

namespace vorn::net {

// Turns raw call results into exceptions or byte counts. SendSome and ReceiveSome each make one
// call and hand its result straight to Transferred, so errno is still that call's when it is read.
void CheckResultCode(int result, const std::string& message)
{
    if (result != 0)
        throw NetworkError(message, result);
}

namespace {

// A transfer that moved nothing but broke nothing either.
bool MustTryAgain(int error)
{
    return error == EINTR || error == EAGAIN || error == EWOULDBLOCK;
}

std::optional<std::uint32_t> Transferred(ssize_t result, const char* message)
{
    // errno means something only after -1, so the result is tested first.
    if (result == -1 && MustTryAgain(errno))
        return std::nullopt;
    // A 0 passes as a count, so a partner's close stays distinct from nothing moved.
    return static_cast<std::uint32_t>(CheckSocketResult(result, message));
}

} // namespace

std::optional<std::uint32_t> SendSome(Socket socket, const std::uint8_t* data, std::uint32_t length)
{
    return Transferred(::send(socket, data, length, MSG_NOSIGNAL), "error on sending data");
}

std::optional<std::uint32_t> ReceiveSome(Socket socket, std::uint8_t* data, std::uint32_t length)
{
    return Transferred(::recv(socket, data, length, 0), "error on receiving data");
}

} // namespace vorn::net
