// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/listener.h"

#include "net/address_list.h"
#include "net/game_port.h"
#include "net/socket_calls.h"
#include "net/socket_options.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <optional>

namespace vorn::net {

namespace {

// What socket() and bind() answer where IPv6 is missing or switched off: a reason to
// listen on IPv4 alone, not a failure.
bool NoIpv6(int error)
{
    return error == EAFNOSUPPORT || error == EPROTONOSUPPORT || error == EADDRNOTAVAIL;
}

// Nothing when IPv6 turns out to be missing on the way, with no socket left open.
std::optional<SocketHandle> Listen(int family)
{
    const bool dualStack = family == AF_INET6;
    AddressList addresses;
    try {
        addresses = ResolveStream(nullptr, gamePort, family, AI_PASSIVE);
    } catch (const NetworkError&) {
        if (dualStack)
            return std::nullopt;
        throw;
    }
    const addrinfo& any = *addresses;

    SocketHandle socket(::socket(any.ai_family, any.ai_socktype, any.ai_protocol));
    if (!socket.IsOpen()) {
        if (dualStack && NoIpv6(errno))
            return std::nullopt;
        throw NetworkError("socket() failure", errno);
    }
    // A system whose IPv6 sockets cannot take IPv4 callers too is served over IPv4.
    if (dualStack && SetDualStack(socket.Get()) != 0)
        return std::nullopt;
    CheckSocketResult(SetNonBlocking(socket.Get()), "ioctl(FIONBIO) failure");
    CheckSocketResult(SetLingerOff(socket.Get()), "setsockopt(SO_LINGER) failure");
    CheckSocketResult(SetReuseAddress(socket.Get()), "setsockopt(SO_REUSEADDR) failure");
    if (::bind(socket.Get(), any.ai_addr, any.ai_addrlen) != 0) {
        if (dualStack && NoIpv6(errno))
            return std::nullopt;
        throw NetworkError("bind() failure", errno);
    }
    CheckSocketResult(::listen(socket.Get(), SOMAXCONN), "listen() failure");
    return socket;
}

} // namespace

SocketHandle ListenOnGamePort()
{
    if (std::optional<SocketHandle> socket = Listen(AF_INET6))
        return std::move(*socket);
    return *Listen(AF_INET);
}

} // namespace vorn::net
