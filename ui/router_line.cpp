// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/router_line.h"

#include "netgame/chores.h"
#include "ui/resources.h"

#include <QLabel>

namespace {

using Kind = PortMappingOutcome::Kind;
using RouterAddress = PortMappingOutcome::RouterAddress;

// Keeps one label telling whether the router forwards the game's port. RouterLine asks through an
// AskRouter and queues each report under a mutex, so reports may come from another thread. A
// zero-interval timer then empties the queue on the timer's own thread, where each outcome becomes
// a text and sets when the forwarding is next renewed.
class MappingForwarding final : public RouterForwarding {
public:
    MappingForwarding(Chores& teardowns, PortMapping::Report report)
        : teardowns_(teardowns), mapping_(std::make_unique<PortMapping>(std::move(report)))
    {
    }
    // The teardowns' thread, joined at the program's end, waits for the deletion,
    // which each exchange's own deadline bounds (netgame/README.md).
    ~MappingForwarding() override
    {
        // This body runs before mapping_ is destroyed, so the chore takes only what ended()
        // returned and can go on waiting once the mapping is gone.
        teardowns_.post([ended = mapping_->ended()] { ended.wait(); });
    }
    void renew() override { mapping_->renew(); }

private:
    Chores& teardowns_;
    const std::unique_ptr<PortMapping> mapping_;
};

} // namespace

AskRouter routerOfThisNetwork(Chores& teardowns)
{
    // Held by reference: teardowns must outlive this function and each forwarding it makes.
    return [&teardowns](PortMapping::Report report) {
        return std::make_unique<MappingForwarding>(teardowns, std::move(report));
    };
}

QString describePortMapping(const PortMappingOutcome& outcome)
{
    switch (outcome.kind) {
    case Kind::mapped: return loadText(textPortForwarded).arg(QString::fromStdString(outcome.externalAddress));
    case Kind::noRouter: return loadText(textNoForwardingRouter);
    case Kind::refused: return loadText(textRouterRefused);
    case Kind::forwardedElsewhere: return loadText(textPortForwardedElsewhere);
    case Kind::routerNotOnInternet:
        switch (outcome.routerAddress) {
        case RouterAddress::shared: return loadText(textRouterAddressShared);
        case RouterAddress::private_: return loadText(textRouterAddressPrivate);
        // Leaves only the inner switch, for the general text below.
        case RouterAddress::notTold: break;
        }
        return loadText(textRouterAddressNotOnInternet);
    }
    return QString();
}

RouterLine::RouterLine(QLabel& line, const AskRouter& ask, std::function<void()> changed)
    : line_(line), changed_(std::move(changed))
{
    renewal_.setSingleShot(true);
    QObject::connect(&renewal_, &QTimer::timeout, [this] { forwarding_->renew(); });
    reportsDue_.setSingleShot(true);
    reportsDue_.setInterval(0);
    QObject::connect(&reportsDue_, &QTimer::timeout, [this] { showReports(); });
    show(loadText(textAskingRouter));
    forwarding_ = ask([this](const PortMappingOutcome& outcome, std::chrono::seconds renewIn) {
        {
            const std::lock_guard lock(reportsMutex_);
            reports_.push_back({outcome, renewIn});
        }
        // A QTimer must be started from its own thread, hence the queued call. It also keeps a
        // report made before ask returns from reaching renewal_ while forwarding_ is still null.
        QMetaObject::invokeMethod(&reportsDue_, "start", Qt::QueuedConnection);
    });
}

void RouterLine::showReports()
{
    std::deque<Report> due;
    {
        const std::lock_guard lock(reportsMutex_);
        // Swapping keeps the lock short: the label and changed_ are served without it.
        due.swap(reports_);
    }
    for (const Report& report : due) {
        show(describePortMapping(report.outcome));
        // Restarting replaces the pending renewal, so after reports of 60 s and 30 s in one batch,
        // one renewal follows in 30 s.
        renewal_.start(std::chrono::duration_cast<std::chrono::milliseconds>(report.renewIn));
    }
}

void RouterLine::show(const QString& text)
{
    line_.setText(text);
    // First called from within the constructor, before ask.
    if (changed_) changed_();
}
