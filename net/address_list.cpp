// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/address_list.h"

#include "net/socket_calls.h"

#include <string>

namespace vorn::net {

// Prepares a typed host and resolves it with a port to TCP addresses; a host bracketed on one side
// only comes back unchanged.
std::string WithoutBrackets(const std::string& host)
{
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') return host.substr(1, host.size() - 2);
    return host;
}

AddressList ResolveStream(const char* host, std::uint16_t port, int family, int flags)
{
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    // The port goes in as decimal digits, so no service name is looked up.
    hints.ai_flags = flags | AI_NUMERICSERV;
    const std::string service = std::to_string(port);
    addrinfo* list = nullptr;
    // The list gets its owner only after this check, because a failed lookup leaves nothing to
    // free.
    CheckResultCode(::getaddrinfo(host, service.c_str(), &hints, &list), "getaddrinfo() failure");
    return AddressList(list);
}

} // namespace vorn::net
