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

struct PortMappingControl {
    std::mutex mutex;
    std::condition_variable changed;
    bool ending = false;
    int exchanges = 0;  // on threads of their own, given up or not
};

namespace {

using Clock = std::chrono::steady_clock;
using Kind = PortMappingOutcome::Kind;
using Protocol = PortMappingOutcome::Protocol;
using Control = PortMappingControl;

// Beyond NAT-PMP's own deadline, for the thread to come back from it.
constexpr auto returnTime = std::chrono::milliseconds(500);

// What a waiting mapping's thread makes of an exchange that does not come back.
enum class Wait { untilEnd, evenAtEnd };

// Runs work (an exchange with the router) on a thread of its own and waits for
// its result for limit, or, with untilEnd, until the mapping ends. A result that
// comes later goes to ifLate on that thread, which then ends by itself.
template <class Result>
std::optional<Result> ask(const std::shared_ptr<Control>& control, std::function<Result()> work, Clock::duration limit,
                          Wait wait, std::function<void(const Result&)> ifLate = {})
{
    struct Slot {
        std::optional<Result> result;
        bool left = false;
    };
    auto slot = std::make_shared<Slot>();
    std::unique_lock lock(control->mutex);
    std::thread worker;
    try {
        worker = std::thread([control, slot, work = std::move(work), ifLate = std::move(ifLate)] {
            Result result = work();
            std::unique_lock lock(control->mutex);
            if (slot->left) {
                lock.unlock();
                if (ifLate) ifLate(result);
                lock.lock();
            } else {
                slot->result = std::move(result);
            }
            --control->exchanges;
            control->changed.notify_all();
        });
    } catch (const std::system_error&) {
        return std::nullopt;  // no thread to ask on: as if the router did not answer
    }
    ++control->exchanges;
    control->changed.wait_for(lock, limit,
                              [&] { return slot->result || (wait == Wait::untilEnd && control->ending); });
    if (slot->result) {
        lock.unlock();
        worker.join();
        return std::move(slot->result);
    }
    slot->left = true;
    lock.unlock();
    worker.detach();
    return std::nullopt;
}

PortMappingOutcome noRouter(Protocol protocol)
{
    return {Kind::noRouter, "", PortMappingOutcome::RouterAddress::notTold, protocol};
}

// The mapping's thread: the attempts, the renewals and the deletion.
class Mapper {
public:
    Mapper(std::shared_ptr<Control> control, PortMapping::Report report, PortMappingSettings settings)
        : control_(std::move(control)), report_(std::move(report)), port_(settings.port),
          lease_(std::clamp(settings.lease, std::chrono::seconds(1), PortMapping::longestLease))
    {
    }

    void run()
    {
        for (;;) {
            const std::chrono::seconds granted = forward();
            if (ending()) break;
            tell();
            // Renewed at half of the lifetime granted, and tried again after half
            // of the lease when it failed.
            const std::chrono::milliseconds lifetime = granted.count() > 0 ? granted : lease_;
            std::unique_lock lock(control_->mutex);
            if (control_->changed.wait_for(lock, lifetime / 2, [&] { return control_->ending; })) break;
        }
        release();
    }

private:
    bool ending()
    {
        std::lock_guard lock(control_->mutex);
        return control_->ending;
    }

    void tell()
    {
        if (told_ == outcome_) return;
        told_ = outcome_;
        report_(outcome_);
    }

    // One attempt, or a renewal by the protocol that forwards already: the
    // outcome, and the lifetime granted when mapped.
    std::chrono::seconds forward()
    {
        if (forwardedBy_ != Protocol::natpmp) {
            if (!upnp_) findUpnpRouter();
            if (upnp_ && upnpForward()) return lease_;
            if (ending()) return {};
        }
        return natpmpForward();
    }

    void findUpnpRouter()
    {
        const std::optional<std::shared_ptr<UpnpRouter>> found = ask<std::shared_ptr<UpnpRouter>>(
            control_, [] { return std::shared_ptr<UpnpRouter>(UpnpRouter::find(PortMapping::upnpSearchTime)); },
            PortMapping::upnpSearchDeadline, Wait::untilEnd);
        if (found) upnp_ = *found;
    }

    // Whether the IGD answered (a refusal too, which NAT-PMP does not overrule).
    bool upnpForward()
    {
        const auto router = upnp_;
        const std::uint16_t port = port_;
        const std::chrono::seconds lease = lease_;
        const std::optional<PortMappingOutcome> answer = ask<PortMappingOutcome>(
            control_, [=] { return router->forward(port, lease); }, PortMapping::upnpDeadline, Wait::untilEnd,
            [=](const PortMappingOutcome& late) {
                if (late.kind == Kind::mapped) router->stopForwarding(port);
            });
        outcome_ = answer.value_or(noRouter(Protocol::upnp));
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
        const std::uint16_t port = port_;
        const std::chrono::seconds lease = lease_;
        const std::optional<NatpmpForwarding> answer = ask<NatpmpForwarding>(
            control_, [=] { return ::natpmpForward(port, lease, Clock::now() + PortMapping::natpmpDeadline); },
            PortMapping::natpmpDeadline + returnTime, Wait::untilEnd, [=](const NatpmpForwarding& late) {
                if (late.outcome.kind == Kind::mapped)
                    natpmpStopForwarding(port, Clock::now() + PortMapping::releaseDeadline);
            });
        const NatpmpForwarding forwarding = answer.value_or(NatpmpForwarding{noRouter(Protocol::natpmp)});
        outcome_ = forwarding.outcome;
        forwardedBy_ = outcome_.kind == Kind::mapped ? std::optional(Protocol::natpmp) : std::nullopt;
        return forwarding.lifetime;
    }

    void release()
    {
        const std::uint16_t port = port_;
        if (forwardedBy_ == Protocol::upnp) {
            const auto router = upnp_;
            ask<bool>(
                control_, [=] { return router->stopForwarding(port), true; }, PortMapping::releaseDeadline,
                Wait::evenAtEnd);
        } else if (forwardedBy_ == Protocol::natpmp) {
            ask<bool>(
                control_,
                [=] { return natpmpStopForwarding(port, Clock::now() + PortMapping::releaseDeadline), true; },
                PortMapping::releaseDeadline + returnTime, Wait::evenAtEnd);
        }
    }

    const std::shared_ptr<Control> control_;
    const PortMapping::Report report_;
    const std::uint16_t port_;
    const std::chrono::seconds lease_;
    std::shared_ptr<UpnpRouter> upnp_;
    std::optional<Protocol> forwardedBy_;
    PortMappingOutcome outcome_ = noRouter(Protocol::upnp);
    std::optional<PortMappingOutcome> told_;
};

} // namespace

PortMapping::PortMapping(Report report, PortMappingSettings settings)
    : control_(std::make_shared<Control>()),
      thread_([mapper = Mapper(control_, std::move(report), settings)]() mutable { mapper.run(); })
{
}

PortMapping::~PortMapping()
{
    {
        std::lock_guard lock(control_->mutex);
        control_->ending = true;
    }
    control_->changed.notify_all();
    thread_.join();
    // An exchange given up ends by its own deadline, as a rule, and then leaves no
    // thread behind; one with a router that answers slowly is left to end later.
    std::unique_lock lock(control_->mutex);
    control_->changed.wait_for(lock, givenUpDeadline, [this] { return control_->exchanges == 0; });
}
