// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <string>

namespace vorn::net {

// An IP address as the application compares them: an IPv4 address is one
// whether it comes as such or mapped into IPv6, as a dual-stack listener sees
// IPv4 callers.
struct IpAddress {
    sa_family_t family = AF_UNSPEC;  // AF_INET (the first 4 bytes) or AF_INET6
    std::array<std::uint8_t, 16> bytes{};
    friend bool operator==(const IpAddress&, const IpAddress&) = default;
    // Numeric, without brackets; empty for AF_UNSPEC.
    std::string Text() const;
};

// One end of a TCP connection.
struct Endpoint {
    IpAddress address;
    std::uint16_t port = 0;
    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

// From a socket address of the system (getpeername, getsockname, accept,
// getaddrinfo): AF_UNSPEC for any other family or a size too small for its own.
Endpoint EndpointOf(const sockaddr* address, socklen_t size);

} // namespace vorn::net
