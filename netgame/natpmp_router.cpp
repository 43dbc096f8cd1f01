// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/natpmp_router.h"

#include <natpmp.h>
#include <poll.h>

#include <algorithm>
#include <functional>

namespace {

using Kind = PortMappingOutcome::Kind;
using Clock = std::chrono::steady_clock;
constexpr auto natpmp = PortMappingOutcome::Protocol::natpmp;
// Ours, beside libnatpmp's own codes.
constexpr int timedOut = -1000;

PortMappingOutcome outcome(Kind kind) { return {kind, "", PortMappingOutcome::RouterAddress::notTold, natpmp}; }

PortMappingOutcome outcomeOfError(int error)
{
    switch (error) {
    case NATPMP_ERR_NOTAUTHORIZED:
    case NATPMP_ERR_OUTOFRESOURCES:
    case NATPMP_ERR_UNDEFINEDERROR:
        return outcome(Kind::refused);
    // What the router answers while its own address is not one it can forward on.
    case NATPMP_ERR_NETWORKFAILURE:
        return outcome(Kind::routerNotOnInternet);
    default:
        return outcome(Kind::noRouter);
    }
}

// libnatpmp's connection to the default gateway, closed with it.
class Gateway {
public:
    Gateway() : opened_(initnatpmp(&gateway_, 0, 0)) {}
    ~Gateway()
    {
        if (opened_ == 0) closenatpmp(&gateway_);
    }
    Gateway(const Gateway&) = delete;
    Gateway& operator=(const Gateway&) = delete;

    // Sends a request and waits for the answer of its type (and, for a mapping,
    // of our port), until the deadline: 0 with the answer, or the error.
    int exchange(const std::function<int(natpmp_t*)>& send, const std::function<bool(const natpmpresp_t&)>& ours,
                 natpmpresp_t& answer, Clock::time_point deadline)
    {
        if (opened_ != 0) return opened_;
        if (send(&gateway_) < 0) return NATPMP_ERR_SENDERR;
        for (;;) {
            timeval retry{};
            if (getnatpmprequesttimeout(&gateway_, &retry) < 0) return NATPMP_ERR_NOPENDINGREQ;
            const Clock::time_point now = Clock::now();
            if (now >= deadline) return timedOut;
            const auto untilRetry = std::chrono::seconds(std::max<long>(retry.tv_sec, 0)) +
                                    std::chrono::microseconds(std::max<long>(retry.tv_usec, 0));
            const auto wait = std::min<Clock::duration>(deadline - now, untilRetry);
            pollfd readable{gateway_.s, POLLIN, 0};
            ::poll(&readable, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
            const int result = readnatpmpresponseorretry(&gateway_, &answer);
            if (result == NATPMP_TRYAGAIN || result == NATPMP_ERR_WRONGPACKETSOURCE) continue;
            if (result < 0) return result;
            if (ours(answer)) return 0;
            // The answer to an earlier request, which the library takes for this one's.
            if (send(&gateway_) < 0) return NATPMP_ERR_SENDERR;
        }
    }

private:
    natpmp_t gateway_{};
    const int opened_;
};

int askForwarding(std::uint16_t port, std::uint32_t lifetime, natpmpresp_t& answer, Clock::time_point deadline)
{
    Gateway gateway;
    // A deletion names no outer port.
    const std::uint16_t outerPort = lifetime == 0 ? 0 : port;
    return gateway.exchange(
        [&](natpmp_t* g) { return sendnewportmappingrequest(g, NATPMP_PROTOCOL_TCP, port, outerPort, lifetime); },
        [&](const natpmpresp_t& a) { return a.type == NATPMP_RESPTYPE_TCPPORTMAPPING && a.pnu.newportmapping.privateport == port; },
        answer, deadline);
}

} // namespace

PortMappingOutcome natpmpExternalAddress(Clock::time_point deadline)
{
    Gateway gateway;
    natpmpresp_t answer{};
    const int result = gateway.exchange(sendpublicaddressrequest,
                                        [](const natpmpresp_t& a) { return a.type == NATPMP_RESPTYPE_PUBLICADDRESS; },
                                        answer, deadline);
    if (result != 0) return outcomeOfError(result);
    return outcomeOfRouterAddress(answer.pnu.publicaddress.addr, natpmp);
}

NatpmpForwarding natpmpForward(std::uint16_t port, std::chrono::seconds lease, Clock::time_point deadline)
{
    PortMappingOutcome external = natpmpExternalAddress(deadline);
    if (external.kind != Kind::mapped) return {external};
    natpmpresp_t answer{};
    const auto asked = static_cast<std::uint32_t>(std::max<std::chrono::seconds::rep>(lease.count(), 1));
    const int result = askForwarding(port, asked, answer, deadline);
    if (result != 0) return {outcomeOfError(result)};
    const auto& mapping = answer.pnu.newportmapping;
    if (mapping.lifetime == 0) return {outcome(Kind::refused)};
    // Another port on the outside: ours is forwarded to another computer, and a
    // partner calls the game port only.
    if (mapping.mappedpublicport != port) {
        natpmpresp_t ignored{};
        askForwarding(port, 0, ignored, deadline);
        return {outcome(Kind::forwardedElsewhere)};
    }
    return {external, std::chrono::seconds(std::min(mapping.lifetime, asked))};
}

void natpmpStopForwarding(std::uint16_t port, Clock::time_point deadline)
{
    natpmpresp_t ignored{};
    askForwarding(port, 0, ignored, deadline);
}
