// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/port_mapping.h"

#include "netgame/natpmp_router.h"
#include "netgame/upnp_router.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

struct PortMappingControl {
    std::mutex mutex;
    std::condition_variable changed;
    bool attemptDue = true;
    bool ending = false;
};

namespace {

using Clock = std::chrono::steady_clock;
using Kind = PortMappingOutcome::Kind;
using Protocol = PortMappingOutcome::Protocol;
using Control = PortMappingControl;

PortMappingOutcome noRouter(Protocol protocol)
{
    return {Kind::noRouter, "", PortMappingOutcome::RouterAddress::notTold, protocol};
}

// The worker: the attempts as they are asked for, then the deletion. Every
// exchange runs here, bounded by its own sockets' timeouts; between the steps of
// an attempt it looks whether the owner has gone, so that the deletion follows
// the step in hand.
class Mapper {
public:
    Mapper(std::shared_ptr<Control> control, PortMapping::Report report, PortMappingSettings settings)
        : control_(std::move(control)), report_(std::move(report)), port_(settings.port),
          lease_(std::clamp(settings.lease, std::chrono::seconds(1), PortMapping::longestLease))
    {
    }

    void run()
    {
        while (nextAttempt()) {
            const std::chrono::seconds granted = forward();
            std::lock_guard lock(control_->mutex);
            if (control_->ending) break;
            report_(outcome_, (granted.count() > 0 ? granted : lease_) / 2);
        }
        release();
    }

private:
    bool nextAttempt()
    {
        std::unique_lock lock(control_->mutex);
        control_->changed.wait(lock, [this] { return control_->attemptDue || control_->ending; });
        control_->attemptDue = false;
        return !control_->ending;
    }

    bool ending()
    {
        std::lock_guard lock(control_->mutex);
        return control_->ending;
    }

    // One attempt, or a renewal by the protocol that forwards already: the
    // outcome, and the lifetime granted when mapped.
    std::chrono::seconds forward()
    {
        if (forwardedBy_ != Protocol::natpmp) {
            if (!upnp_) upnp_ = UpnpRouter::find(PortMapping::upnpSearchTime);
            if (ending()) return {};
            if (upnp_ && upnpForward()) return lease_;
            if (ending()) return {};
        }
        return natpmpForward();
    }

    // Whether the IGD answered (a refusal too, which NAT-PMP does not overrule).
    bool upnpForward()
    {
        outcome_ = upnp_->forward(port_, lease_);
        if (outcome_.kind == Kind::noRouter) {
            // Gone, or never more than an answer to the search: searched for anew next time.
            upnp_.reset();
            forwardedBy_.reset();
            return false;
        }
        forwardedBy_ = outcome_.kind == Kind::mapped ? std::optional(Protocol::upnp) : std::nullopt;
        return true;
    }

    std::chrono::seconds natpmpForward()
    {
        const NatpmpForwarding forwarding = ::natpmpForward(port_, lease_, Clock::now() + PortMapping::natpmpDeadline);
        outcome_ = forwarding.outcome;
        forwardedBy_ = outcome_.kind == Kind::mapped ? std::optional(Protocol::natpmp) : std::nullopt;
        return forwarding.lifetime;
    }

    void release()
    {
        if (forwardedBy_ == Protocol::upnp) upnp_->stopForwarding(port_);
        else if (forwardedBy_ == Protocol::natpmp) natpmpStopForwarding(port_, Clock::now() + PortMapping::releaseDeadline);
    }

    const std::shared_ptr<Control> control_;
    const PortMapping::Report report_;
    const std::uint16_t port_;
    const std::chrono::seconds lease_;
    std::unique_ptr<UpnpRouter> upnp_;
    std::optional<Protocol> forwardedBy_;
    PortMappingOutcome outcome_ = noRouter(Protocol::upnp);
};

} // namespace

PortMapping::PortMapping(Report report, PortMappingSettings settings) : control_(std::make_shared<Control>())
{
    std::promise<void> done;
    ended_ = done.get_future().share();
    // The worker owns what it works with, so that it may outlive this object, and
    // lets it go before it tells its end. A thread that cannot start breaks the
    // promise, which ends it all the same.
    try {
        std::thread([mapper = std::make_unique<Mapper>(control_, std::move(report), settings),
                     done = std::move(done)]() mutable {
            mapper->run();
            mapper.reset();
            done.set_value();
        }).detach();
    } catch (const std::system_error&) {
    }
}

PortMapping::~PortMapping()
{
    {
        std::lock_guard lock(control_->mutex);
        control_->ending = true;
    }
    control_->changed.notify_all();
}

void PortMapping::renew()
{
    {
        std::lock_guard lock(control_->mutex);
        control_->attemptDue = true;
    }
    control_->changed.notify_all();
}
