// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/port_mapping_outcome.h"

#include <chrono>
#include <cstdint>

// NAT-PMP with the default gateway, through libnatpmp. Each call ends by its
// deadline: libnatpmp alone would send again for two minutes to a router that
// drops NAT-PMP silently. What the router sends is parsed by the library; the
// answer's type, ports and lifetime are checked here.
struct NatpmpForwarding {
    PortMappingOutcome outcome;
    std::chrono::seconds lifetime{0};  // granted, at most the lease asked for (mapped)
};

// mapped with the router's address when that is on the internet.
PortMappingOutcome natpmpExternalAddress(std::chrono::steady_clock::time_point deadline);
// TCP port on the router forwarded to the same port of ours for lease (at least a second).
NatpmpForwarding natpmpForward(std::uint16_t port, std::chrono::seconds lease,
                               std::chrono::steady_clock::time_point deadline);
void natpmpStopForwarding(std::uint16_t port, std::chrono::steady_clock::time_point deadline);
