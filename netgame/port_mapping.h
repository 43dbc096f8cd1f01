// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/port_mapping_outcome.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

// What the owner and the mapping's worker share.
struct PortMappingControl;

struct PortMappingSettings {
    std::uint16_t port = 6881;
    // Asked for each time; cut to an hour.
    std::chrono::seconds lease{3600};
};

// Asks the router of this computer's network to forward a TCP port to the same
// port here, for as long as it lives: by UPnP IGD and, where no IGD answers, by
// NAT-PMP. A worker of its own, started by the constructor, makes one attempt at
// once and another on each renew(); each attempt ends by the bounds of its
// exchanges (see netgame/README.md). The owner times the renewals: it is told
// when the next one is due. Destroying it asks the worker to delete the
// forwarding and returns at once; the worker then ends by itself, and ended()
// says when.
//
// report is called on the worker after every attempt, never once the destructor
// has begun: the outcome, and when to renew (half of the lifetime granted, or of
// the lease when it failed).
class PortMapping {
public:
    using Report = std::function<void(const PortMappingOutcome&, std::chrono::seconds renewIn)>;

    static constexpr std::chrono::seconds longestLease{3600};
    // How long the search for an IGD listens for answers, for each of the two
    // device versions it asks for.
    static constexpr std::chrono::milliseconds upnpSearchTime{1000};
    // NAT-PMP's exchanges: the outer address and the forwarding, then the deletion.
    static constexpr std::chrono::seconds natpmpDeadline{3};
    static constexpr std::chrono::seconds releaseDeadline{2};

    explicit PortMapping(Report report, PortMappingSettings settings = {});
    ~PortMapping();
    PortMapping(const PortMapping&) = delete;
    PortMapping& operator=(const PortMapping&) = delete;

    // Any thread: another attempt, unless one is waiting already.
    void renew();
    // Ready once the worker has ended, the forwarding deleted.
    std::shared_future<void> ended() const { return ended_; }

private:
    std::shared_ptr<PortMappingControl> control_;
    std::shared_future<void> ended_;
};
