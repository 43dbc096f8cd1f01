// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <netdb.h>

#include <cstdint>
#include <memory>
#include <string>

namespace vorn::net {

struct AddressListDeleter {
    void operator()(addrinfo* list) const { ::freeaddrinfo(list); }
};
// The resolved addresses of a host, freed with the list.
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

// A host as typed, without the brackets around an IPv6 address ("[2001:db8::7]"),
// which the resolver does not take.
std::string WithoutBrackets(const std::string& host);

// getaddrinfo for a TCP stream to port; host may be null (with AI_PASSIVE: every local
// address). Throws NetworkError("getaddrinfo() failure", the resolver's result).
AddressList ResolveStream(const char* host, std::uint16_t port, int family, int flags);

} // namespace vorn::net
