// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/port_mapping_outcome.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// A UPnP Internet Gateway Device of the local network, through libminiupnpc.
// Each call blocks until the router answers or the library's own socket timeouts
// end it (seconds), so callers put their own deadline around them. What the
// router sends is parsed by the library; what it hands back is checked here.
class UpnpRouter {
public:
    // The first IGD that answers a search within searchTime (twice: for
    // version 1 of the device and for version 2), or none.
    static std::unique_ptr<UpnpRouter> find(std::chrono::milliseconds searchTime);
    ~UpnpRouter();
    UpnpRouter(const UpnpRouter&) = delete;
    UpnpRouter& operator=(const UpnpRouter&) = delete;

    // The router's address on its outer side: mapped with that address when it is
    // on the internet; noRouter when it does not answer.
    PortMappingOutcome externalAddress() const;
    // TCP port on the router forwarded to the same port of ours for lease
    // (whole seconds, at least one). The outcome with its address on success.
    PortMappingOutcome forward(std::uint16_t port, std::chrono::seconds lease) const;
    void stopForwarding(std::uint16_t port) const;

private:
    struct Device;
    explicit UpnpRouter(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};
