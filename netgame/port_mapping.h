// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/port_mapping_outcome.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// What the mapping's thread and the threads of its exchanges share.
struct PortMappingControl;

struct PortMappingSettings {
    std::uint16_t port = 6881;
    // Asked for each time, renewed at half of what the router grants; cut to an hour.
    std::chrono::seconds lease{3600};
};

// Asks the router of this computer's network to forward a TCP port to the same
// port here, for as long as it lives: by UPnP IGD and, where no IGD answers, by
// NAT-PMP. It works on a thread of its own, which the constructor starts; every
// exchange with the router runs within a deadline of its own (a router that
// answers late is left to answer on a thread that undoes what it did), the lease
// is renewed while the object lives, and the destructor deletes the forwarding.
// Owned by whoever listens.
//
// report is called on the mapping's thread whenever the outcome differs from
// the last one told: once the first attempt has an answer, then only when a
// renewal finds things changed. It is never called once the destructor has begun
// waiting for the thread; it may be in progress as the destructor starts.
class PortMapping {
public:
    using Report = std::function<void(const PortMappingOutcome&)>;

    static constexpr std::chrono::seconds longestLease{3600};
    // How long the search for an IGD listens for answers, for each of the two
    // device versions it asks for.
    static constexpr std::chrono::milliseconds upnpSearchTime{1000};
    // The search for an IGD with its description; then forwarding (the outer
    // address and the mapping) on one IGD; then NAT-PMP; then the deletion.
    static constexpr std::chrono::seconds upnpSearchDeadline{5};
    static constexpr std::chrono::seconds upnpDeadline{4};
    static constexpr std::chrono::seconds natpmpDeadline{3};
    static constexpr std::chrono::seconds releaseDeadline{2};
    // How long the destructor waits for an exchange that it gives up: the search
    // and NAT-PMP end within it by their own deadlines.
    static constexpr std::chrono::seconds givenUpDeadline{4};

    explicit PortMapping(Report report, PortMappingSettings settings = {});
    // Deletes the forwarding: waits for the router's answer up to releaseDeadline,
    // then for an exchange under way (given up at once) up to givenUpDeadline.
    ~PortMapping();
    PortMapping(const PortMapping&) = delete;
    PortMapping& operator=(const PortMapping&) = delete;

private:
    std::shared_ptr<PortMappingControl> control_;
    std::thread thread_;
};
