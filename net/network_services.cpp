// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/network_services.h"

#include <sys/socket.h>

namespace vorn::net {

// Turns the results of system calls into plain values or a NetworkError. SendSome and ReceiveSome
// each make one call and pass its result through Transferred, which tells a call to be repeated
// from a real failure.
void CheckResultCode(int result, const std::string& message)
{
    if (result != 0)
        throw NetworkError(message, result);
}

std::uint32_t SendSome(Socket socket, const std::uint8_t* data, std::uint32_t length)
{
    return static_cast<std::uint32_t>(
        CheckSocketResult(::send(socket, data, length, MSG_NOSIGNAL), "error on sending data"));
}

std::uint32_t ReceiveSome(Socket socket, std::uint8_t* data, std::uint32_t length)
{
    return static_cast<std::uint32_t>(CheckSocketResult(::recv(socket, data, length, 0), "error on receiving data"));
}

} // namespace vorn::net
