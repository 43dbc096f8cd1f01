// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/port_mapping_outcome.h"

#include <arpa/inet.h>

#include <cstdint>
#include <cstring>

namespace {

using Kind = PortMappingOutcome::Kind;
using RouterAddress = PortMappingOutcome::RouterAddress;

bool within(std::uint32_t address, std::uint32_t network, int prefix)
{
    const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
    return (address & mask) == network;
}

} // namespace

std::optional<in_addr> ipv4FromRouter(const char* buffer, std::size_t size)
{
    if (buffer == nullptr || std::memchr(buffer, '\0', size) == nullptr) return std::nullopt;
    in_addr address{};
    // inet_pton takes exactly four decimal parts and nothing after them.
    if (::inet_pton(AF_INET, buffer, &address) != 1) return std::nullopt;
    return address;
}

PortMappingOutcome outcomeOfRouterAddress(in_addr address, PortMappingOutcome::Protocol protocol)
{
    const std::uint32_t host = ntohl(address.s_addr);
    const auto notOnInternet = [&](RouterAddress why) {
        return PortMappingOutcome{Kind::routerNotOnInternet, "", why, protocol};
    };
    if (within(host, 0x64400000, 10)) return notOnInternet(RouterAddress::shared);
    if (within(host, 0x0A000000, 8) || within(host, 0xAC100000, 12) || within(host, 0xC0A80000, 16))
        return notOnInternet(RouterAddress::private_);
    // This network, loopback, link-local, multicast and the reserved top: no
    // address a router has on the internet, so it has told us none.
    if (within(host, 0x00000000, 8) || within(host, 0x7F000000, 8) || within(host, 0xA9FE0000, 16) ||
        within(host, 0xE0000000, 3))
        return notOnInternet(RouterAddress::notTold);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return {Kind::mapped, text, RouterAddress::notTold, protocol};
}
