// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/upnp_router.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {

using Kind = PortMappingOutcome::Kind;
constexpr auto upnp = PortMappingOutcome::Protocol::upnp;

// UPnP's error codes of AddPortMapping that tell something of our own.
constexpr int conflictInMappingEntry = 718;
constexpr int onlyPermanentLeasesSupported = 725;

PortMappingOutcome outcome(Kind kind) { return {kind, "", PortMappingOutcome::RouterAddress::notTold, upnp}; }

} // namespace

struct UpnpRouter::Device {
    UPNPUrls urls{};
    IGDdatas data{};
    std::string lanAddress;  // ours, on the router's side

    ~Device() { FreeUPNPUrls(&urls); }
    const char* control() const { return urls.controlURL; }
    const char* service() const { return data.first.servicetype; }
};

UpnpRouter::UpnpRouter(std::unique_ptr<Device> device) : device_(std::move(device)) {}

UpnpRouter::~UpnpRouter() = default;

namespace {

// Whether the search's multicast group can be reached at all: on a computer
// with loopback alone, or networks without a route off them, there is no router
// to ask, and no second need be spent finding that out.
bool multicastReachable()
{
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(1900);
    ::inet_pton(AF_INET, "239.255.255.250", &group.sin_addr);
    const bool routed = ::connect(probe, reinterpret_cast<const sockaddr*>(&group), sizeof group) == 0;
    ::close(probe);
    return routed;
}

} // namespace

std::unique_ptr<UpnpRouter> UpnpRouter::find(std::chrono::milliseconds searchTime)
{
    if (!multicastReachable()) return nullptr;
    const char* const types[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                 "urn:schemas-upnp-org:device:InternetGatewayDevice:2", nullptr};
    int error = 0;
    // An empty MiniSSDPd socket: devices only from our own search, never from a
    // daemon of the machine, which may know another network's.
    const std::unique_ptr<UPNPDev, decltype(&freeUPNPDevlist)> devices(
        upnpDiscoverDevices(types, static_cast<int>(searchTime.count()), nullptr, "", UPNP_LOCAL_PORT_ANY, 0, 2,
                            &error, 0),
        freeUPNPDevlist);
    if (!devices) return nullptr;
    auto device = std::make_unique<Device>();
    std::array<char, 64> lanAddress{};
    // 1: a connected IGD; 2: one that counts its own address as not on the
    // internet (libminiupnpc's list includes the documentation ranges), which
    // externalAddress() judges for itself. 0 and 3: none, or no IGD.
    const int found = UPNP_GetValidIGD(devices.get(), &device->urls, &device->data, lanAddress.data(),
                                       static_cast<int>(lanAddress.size()));
    const std::optional<in_addr> ours = ipv4FromRouter(lanAddress.data(), lanAddress.size());
    const auto& service = device->data.first.servicetype;
    if ((found != 1 && found != 2) || !ours || device->control() == nullptr ||
        std::memchr(service, '\0', sizeof service) == nullptr || service[0] == '\0')
        return nullptr;
    device->lanAddress = lanAddress.data();
    return std::unique_ptr<UpnpRouter>(new UpnpRouter(std::move(device)));
}

PortMappingOutcome UpnpRouter::externalAddress() const
{
    std::array<char, 64> text{};
    const int result = UPNP_GetExternalIPAddress(device_->control(), device_->service(), text.data());
    // The library's own failures (no answer, one that is no SOAP reply) say that
    // this router does not take part after all.
    if (result < 0) return outcome(Kind::noRouter);
    const std::optional<in_addr> address = result == UPNPCOMMAND_SUCCESS ? ipv4FromRouter(text.data(), text.size())
                                                                         : std::nullopt;
    if (!address) return outcome(Kind::routerNotOnInternet);
    return outcomeOfRouterAddress(*address, upnp);
}

PortMappingOutcome UpnpRouter::forward(std::uint16_t port, std::chrono::seconds lease) const
{
    PortMappingOutcome external = externalAddress();
    if (external.kind != Kind::mapped) return external;
    const std::string portText = std::to_string(port);
    const auto add = [&](const std::string& duration) {
        return UPNP_AddPortMapping(device_->control(), device_->service(), portText.c_str(), portText.c_str(),
                                   device_->lanAddress.c_str(), "Quillet", "TCP", nullptr, duration.c_str());
    };
    int result = add(std::to_string(lease.count()));
    // Old routers forward for good or not at all; our release ends it then.
    if (result == onlyPermanentLeasesSupported) result = add("0");
    if (result == UPNPCOMMAND_SUCCESS) return external;
    if (result == conflictInMappingEntry) return outcome(Kind::forwardedElsewhere);
    return outcome(result < 0 ? Kind::noRouter : Kind::refused);
}

void UpnpRouter::stopForwarding(std::uint16_t port) const
{
    const std::string portText = std::to_string(port);
    UPNP_DeletePortMapping(device_->control(), device_->service(), portText.c_str(), "TCP", nullptr);
}
