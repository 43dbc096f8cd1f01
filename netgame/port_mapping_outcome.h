// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <netinet/in.h>

#include <cstddef>
#include <optional>
#include <string>

// What asking the router to forward the game's port came to.
struct PortMappingOutcome {
    enum class Kind {
        mapped,               // forwarded: a partner on the internet calls externalAddress
        noRouter,             // no router that forwards on request answered
        refused,              // the router said no
        routerNotOnInternet,  // the router's own address is not on the internet: routerAddress
        forwardedElsewhere,   // the port is forwarded to another computer already
    };
    // Why the router's own address is not on the internet, as far as it tells.
    enum class RouterAddress {
        notTold,  // the router keeps it to itself, or has none yet
        shared,   // a provider's shared address (100.64.0.0/10)
        private_, // a private one: a second router stands in front of it
    };
    enum class Protocol { upnp, natpmp };

    Kind kind;
    std::string externalAddress;  // mapped: numeric IPv4
    RouterAddress routerAddress = RouterAddress::notTold;
    Protocol protocol = Protocol::upnp;  // the router's answer came by
    friend bool operator==(const PortMappingOutcome&, const PortMappingOutcome&) = default;
};

// An IPv4 address a router handed back as text: only when the buffer holds a
// terminated dotted quad and nothing else.
std::optional<in_addr> ipv4FromRouter(const char* buffer, std::size_t size);

// What a router's address on its outer side means for a partner on the internet:
// mapped (the caller then asks for the forwarding), or not on the internet and
// why. The documentation ranges count as on the internet: no provider hands them
// out, and test networks use them for the internet.
PortMappingOutcome outcomeOfRouterAddress(in_addr address, PortMappingOutcome::Protocol protocol);
