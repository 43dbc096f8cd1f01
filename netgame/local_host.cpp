// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/local_host.h"

#include "net/address_list.h"
#include "net/socket_calls.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using vorn::net::CheckResultCode;
using vorn::net::CheckSocketResult;

// Gathers this computer's name and the numeric addresses to show a partner. describeLocalHost
// resolves the name, reads the interfaces, then merges both lists without repeats into one text;
// the order of that merge decides which address stands first. It asks only through the LocalHost
// it is given, which systemLocalHost fills with the functions here. A source that raises ends the
// whole description, since nothing is caught on the way.
std::string numericText(const sockaddr* address, socklen_t length)
{
    char text[NI_MAXHOST];
    CheckResultCode(::getnameinfo(address, length, text, sizeof text, nullptr, 0, NI_NUMERICHOST),
                    "IP addr to string convertion error");
    return text;
}

std::string hostName()
{
    char name[256];
    CheckSocketResult(::gethostname(name, sizeof name), "Cannot get host name");
    // gethostname() may leave a name that was cut to fit without its terminator.
    name[sizeof name - 1] = '\0';
    return name;
}

std::vector<std::string> addressesOf(const std::string& name)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver could return the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    CheckResultCode(::getaddrinfo(name.c_str(), nullptr, &hints, &found), "Cannot get information about host");
    const vorn::net::AddressList list(found);
    std::vector<std::string> addresses;
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next)
        addresses.push_back(numericText(entry->ai_addr, entry->ai_addrlen));
    return addresses;
}

bool isIpv6LinkLocal(const sockaddr* address)
{
    return address->sa_family == AF_INET6 &&
           IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

std::vector<std::string> interfaceAddresses()
{
    ifaddrs* found = nullptr;
    CheckSocketResult(::getifaddrs(&found), "Cannot get information about host");
    // Owns the list from here on, so it is freed also when numericText throws.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(found, ::freeifaddrs);
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
        if (address == nullptr || !(entry->ifa_flags & IFF_UP) || isIpv6LinkLocal(address)) continue;
        if (address->sa_family == AF_INET)
            addresses.push_back(numericText(address, sizeof(sockaddr_in)));
        else if (address->sa_family == AF_INET6)
            addresses.push_back(numericText(address, sizeof(sockaddr_in6)));
    }
    return addresses;
}

// An IPv6 address without its zone, parsed; none for any other text.
std::optional<in6_addr> ipv6Of(const std::string& numeric)
{
    in6_addr v6{};
    // inet_pton() accepts no zone, so the text is cut at '%'; where there is none, find() gives
    // npos and substr() keeps it whole.
    if (::inet_pton(AF_INET6, numeric.substr(0, numeric.find('%')).c_str(), &v6) != 1) return std::nullopt;
    return v6;
}

// The same address may come as different text (the resolver's from a hosts
// file, the interfaces' from getnameinfo): IPv6 is compared in one form.
std::string comparable(const std::string& numeric)
{
    const std::optional<in6_addr> v6 = ipv6Of(numeric);
    if (!v6) return numeric;
    char text[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET6, &*v6, text, sizeof text);
    const std::size_t zone = numeric.find('%');
    // The zone goes back on, since the same link-local address on two interfaces is two different
    // addresses.
    return zone == std::string::npos ? text : text + numeric.substr(zone);
}

void appendOnce(std::vector<std::string>& list, const std::string& address)
{
    const std::string form = comparable(address);
    // Both sides are compared in their common form, but the list keeps the text that came first:
    // after "::1", "0:0:0:0:0:0:0:1" is not added.
    if (std::none_of(list.begin(), list.end(), [&](const std::string& listed) { return comparable(listed) == form; }))
        list.push_back(address);
}

bool isLinkLocalText(const std::string& numeric)
{
    const std::optional<in6_addr> v6 = ipv6Of(numeric);
    return v6 && IN6_IS_ADDR_LINKLOCAL(&*v6);
}

// An IPv6 address that a partner beyond this computer's link can call: global
// or unique local (a temporary one too, for as long as it lives).
bool isCallableIpv6(const std::string& numeric)
{
    const std::optional<in6_addr> v6 = ipv6Of(numeric);
    return v6 && !IN6_IS_ADDR_UNSPECIFIED(&*v6) && !IN6_IS_ADDR_LOOPBACK(&*v6) && !IN6_IS_ADDR_LINKLOCAL(&*v6) &&
           !IN6_IS_ADDR_SITELOCAL(&*v6) && !IN6_IS_ADDR_MULTICAST(&*v6) && !IN6_IS_ADDR_V4MAPPED(&*v6) &&
           !IN6_IS_ADDR_V4COMPAT(&*v6);
}

} // namespace

LocalHost systemLocalHost() { return {hostName, addressesOf, interfaceAddresses}; }

bool isLoopbackAddress(const std::string& numeric)
{
    const std::string address = numeric.substr(0, numeric.find('%'));  // without an IPv6 zone
    in_addr v4{};
    if (::inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, address.c_str(), &v6) != 1) return false;
    // A mapped address carries its IPv4 octets in bytes 12 to 15, so byte 12 is the first octet.
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
}

LocalHostDescription describeLocalHost(const LocalHost& host)
{
    LocalHostDescription description{host.name(), ""};
    std::vector<std::string> resolved = host.addressesOf(description.name);
    // Must come before the loopback test: a link-local entry left in would make a name known only
    // as loopback look properly resolved.
    std::erase_if(resolved, isLinkLocalText);
    // True for an empty list too, so a name with no usable address falls back on the interfaces.
    const bool onlyLoopback = std::all_of(resolved.begin(), resolved.end(), isLoopbackAddress);
    std::vector<std::string> interfaces = host.interfaceAddresses();
    std::erase_if(interfaces, isLinkLocalText);
    std::vector<std::string> listed;
    if (onlyLoopback) {
        for (const std::string& address : interfaces)
            if (!isLoopbackAddress(address)) appendOnce(listed, address);
    }
    for (const std::string& address : resolved) appendOnce(listed, address);
    // A name known by IPv4 alone still has the interfaces' IPv6 addresses beside it.
    for (const std::string& address : interfaces)
        if (onlyLoopback || isCallableIpv6(address)) appendOnce(listed, address);
    for (const std::string& address : listed) description.addresses += address + "; ";
    return description;
}
