// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/partner_finder.h"

#include "net/game_port.h"
#include "netgame/network_partner.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

#include <sys/socket.h>
#include <sys/time.h>

#include <iostream>
#include <utility>

namespace {

std::string keyOf(AvahiIfIndex interface, AvahiProtocol protocol, const char* name)
{
    return std::to_string(interface) + '/' + std::to_string(protocol) + '/' + name;
}

bool fromThisComputer(AvahiLookupResultFlags flags)
{
    return (flags & (AVAHI_LOOKUP_RESULT_LOCAL | AVAHI_LOOKUP_RESULT_OUR_OWN)) != 0;
}

} // namespace

std::string PartnerFinder::Service::key() const { return keyOf(interface, protocol, name.c_str()); }

// Avahi's callbacks, all on its thread. Once the finder is left, none asks the
// daemon anything more.
struct PartnerFinder::Callbacks {
    static void start(AvahiTimeout* timeout, void* data)
    {
        auto* finder = static_cast<PartnerFinder*>(data);
        const AvahiPoll* api = avahi_threaded_poll_get(finder->poll_);
        api->timeout_free(timeout);
        if (finder->leaving_) return;
        int error = 0;
        finder->client_ = avahi_client_new(api, AvahiClientFlags(0), clientChanged, finder, &error);
        if (!finder->client_) finder->tell({PartnerNews::Kind::unavailable, avahi_strerror(error), {}, {}});
    }

    static void clientChanged(AvahiClient* client, AvahiClientState state, void* data)
    {
        auto* finder = static_cast<PartnerFinder*>(data);
        if (finder->leaving_) return;
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            finder->announce(client);
            if (finder->leaving_ || std::exchange(finder->browsing_, true)) break;
            if (!avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, partnerServiceType, nullptr,
                                           AvahiLookupFlags(0), browsed, finder))
                finder->tell({PartnerNews::Kind::unavailable, avahi_strerror(avahi_client_errno(client)), {}, {}});
            break;
        case AVAHI_CLIENT_S_COLLISION:
        case AVAHI_CLIENT_S_REGISTERING:
            // The host's own name is in question: announce again once it is settled.
            if (finder->group_) avahi_entry_group_reset(finder->group_);
            break;
        case AVAHI_CLIENT_FAILURE:
            finder->tell({PartnerNews::Kind::unavailable, avahi_strerror(avahi_client_errno(client)), {}, {}});
            break;
        case AVAHI_CLIENT_CONNECTING:
            break;
        }
    }

    static void groupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* data)
    {
        auto* finder = static_cast<PartnerFinder*>(data);
        if (state != AVAHI_ENTRY_GROUP_COLLISION || finder->leaving_) return;
        // Another computer has the name: take the next one Avahi offers.
        finder->takeNextName();
        avahi_entry_group_reset(group);
        finder->announce(avahi_entry_group_get_client(group));
    }

    static void browsed(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                        AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                        AvahiLookupResultFlags flags, void* data)
    {
        auto* finder = static_cast<PartnerFinder*>(data);
        AvahiClient* client = avahi_service_browser_get_client(browser);
        switch (event) {
        case AVAHI_BROWSER_NEW:
            if (fromThisComputer(flags) || finder->announcements_ >= announcementLimit) return;
            if (!finder->announced_.insert(keyOf(interface, protocol, name)).second) return;
            ++finder->announcements_;
            finder->untried_.push_back({interface, protocol, name, type, domain});
            finder->resolveNext(client);
            break;
        case AVAHI_BROWSER_REMOVE:
            // Still waiting or being resolved, it is not tried again.
            finder->announced_.erase(keyOf(interface, protocol, name));
            finder->tell({PartnerNews::Kind::gone, keyOf(interface, protocol, name), {}, {}});
            break;
        case AVAHI_BROWSER_FAILURE:
            finder->tell({PartnerNews::Kind::unavailable, avahi_strerror(avahi_client_errno(client)), {}, {}});
            break;
        case AVAHI_BROWSER_ALL_FOR_NOW:
        case AVAHI_BROWSER_CACHE_EXHAUSTED:
            break;
        }
    }

    static void resolved(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol protocol,
                         AvahiResolverEvent event, const char* name, const char* type, const char* domain,
                         const char*, const AvahiAddress* address, std::uint16_t port, AvahiStringList*,
                         AvahiLookupResultFlags flags, void* data)
    {
        auto* finder = static_cast<PartnerFinder*>(data);
        AvahiClient* client = avahi_service_resolver_get_client(resolver);
        --finder->resolving_;
        const bool announced = name && finder->announced_.count(keyOf(interface, protocol, name));
        // A resolve that timed out (many announcements at once, a busy network) is
        // tried again once those never tried have had their turn.
        if (event == AVAHI_RESOLVER_FAILURE && announced && type && domain)
            finder->retries_.push_back({interface, protocol, name, type, domain});
        if (event == AVAHI_RESOLVER_FOUND && announced && address) {
            char text[AVAHI_ADDRESS_STR_MAX];
            avahi_address_snprint(text, sizeof text, address);
            const Announcement announcement{port, address->proto == AVAHI_PROTO_INET ? AF_INET : AF_INET6, text,
                                            fromThisComputer(flags)};
            if (offeredAsPartner(announcement, finder->ownAddresses_))
                finder->tell({PartnerNews::Kind::found, keyOf(interface, protocol, name), shownPartnerName(name), text});
        }
        if (finder->leaving_) return;
        avahi_service_resolver_free(resolver);
        finder->resolveNext(client);
    }
};

PartnerFinder::PartnerFinder(std::vector<std::string> ownAddresses, std::function<void()> notify)
    : ownAddresses_(std::move(ownAddresses)), notify_(std::move(notify))
{
    poll_ = avahi_threaded_poll_new();
    if (!poll_) {
        tell({PartnerNews::Kind::unavailable, "no thread for Avahi", {}, {}});
        return;
    }
    // The client is made on Avahi's thread: making it talks to the system bus,
    // which nothing on the caller's thread waits for.
    const AvahiPoll* api = avahi_threaded_poll_get(poll_);
    const timeval now{};
    api->timeout_new(api, &now, Callbacks::start, this);
    if (avahi_threaded_poll_start(poll_) < 0) {
        avahi_threaded_poll_free(std::exchange(poll_, nullptr));
        tell({PartnerNews::Kind::unavailable, "no thread for Avahi", {}, {}});
    }
}

PartnerFinder::~PartnerFinder()
{
    leave();
    if (!poll_) return;
    avahi_threaded_poll_stop(poll_);
    // Closes the client's connection first, so that freeing the announcement, the
    // browser and the resolvers with it asks the daemon nothing: the daemon
    // withdraws what a client that has gone had announced.
    if (client_) avahi_client_free(client_);
    avahi_threaded_poll_free(poll_);
}

void PartnerFinder::leave() { leaving_ = true; }

void PartnerFinder::takeNextName()
{
    char* next = avahi_alternative_service_name(serviceName_.c_str());
    serviceName_ = next;
    avahi_free(next);
}

void PartnerFinder::announce(AvahiClient* client)
{
    if (serviceName_.empty()) {
        const char* hostName = avahi_client_get_host_name(client);
        if (!hostName || leaving_) return;
        serviceName_ = hostName;
    }
    if (!group_) group_ = avahi_entry_group_new(client, Callbacks::groupChanged, this);
    if (!group_ || !avahi_entry_group_is_empty(group_)) return;
    int result;
    // Another service of this computer's has the name: take the next one, as for a
    // collision on the network. (Our own announcement of a dialog closed a moment
    // ago is none: the daemon shares identical records.)
    while ((result = avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                   serviceName_.c_str(), partnerServiceType, nullptr, nullptr,
                                                   vorn::net::gamePort, nullptr)) == AVAHI_ERR_COLLISION &&
           !leaving_)
        takeNextName();
    if (leaving_) return;
    if (result < 0 || avahi_entry_group_commit(group_) < 0)
        std::cerr << "quillet: this copy is not announced on the network: "
                  << avahi_strerror(avahi_client_errno(client)) << '\n';
}

void PartnerFinder::resolveNext(AvahiClient* client)
{
    while (resolving_ < resolversAtOnce && !leaving_ && !(untried_.empty() && retries_.empty())) {
        std::deque<Service>& queue = untried_.empty() ? retries_ : untried_;
        const Service service = std::move(queue.front());
        queue.pop_front();
        if (!announced_.count(service.key())) continue;
        // Resolved for the families the Client can call; freed once it has answered.
        if (avahi_service_resolver_new(client, service.interface, service.protocol, service.name.c_str(),
                                       service.type.c_str(), service.domain.c_str(), AVAHI_PROTO_UNSPEC,
                                       AvahiLookupFlags(0), Callbacks::resolved, this))
            ++resolving_;
    }
}

void PartnerFinder::tell(PartnerNews news)
{
    bool first;
    {
        std::lock_guard lock(mutex_);
        if (unavailable_ || leaving_) return;
        unavailable_ = news.kind == PartnerNews::Kind::unavailable;
        first = news_.empty();
        news_.push_back(std::move(news));
    }
    if (first && notify_) notify_();
}

std::vector<PartnerNews> PartnerFinder::takeNews()
{
    std::lock_guard lock(mutex_);
    return std::exchange(news_, {});
}
