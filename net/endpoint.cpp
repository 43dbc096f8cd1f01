// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/endpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace vorn::net {

std::string IpAddress::Text() const
{
    if (family != AF_INET && family != AF_INET6)
        return "";
    char text[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(family, bytes.data(), text, sizeof text);
    return text;
}

Endpoint EndpointOf(const sockaddr* address, socklen_t size)
{
    Endpoint end;
    if (address == nullptr || size < static_cast<socklen_t>(sizeof(sa_family_t)))
        return end;
    if (address->sa_family == AF_INET && size >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
        sockaddr_in v4;
        std::memcpy(&v4, address, sizeof v4);
        end.address.family = AF_INET;
        std::memcpy(end.address.bytes.data(), &v4.sin_addr, 4);
        end.port = ntohs(v4.sin_port);
    } else if (address->sa_family == AF_INET6 && size >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
        sockaddr_in6 v6;
        std::memcpy(&v6, address, sizeof v6);
        end.port = ntohs(v6.sin6_port);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
            end.address.family = AF_INET;
            std::memcpy(end.address.bytes.data(), v6.sin6_addr.s6_addr + 12, 4);
        } else {
            end.address.family = AF_INET6;
            std::memcpy(end.address.bytes.data(), v6.sin6_addr.s6_addr, 16);
        }
    }
    return end;
}

} // namespace vorn::net
