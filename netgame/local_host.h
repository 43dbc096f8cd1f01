// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <string>
#include <vector>

// Where the computer's own name and addresses come from. Each source raises
// vorn::net::NetworkError when the system cannot answer; tests give their own.
struct LocalHost {
    std::function<std::string()> name;
    // The addresses the resolver gives for a name, in its order, as numeric text.
    std::function<std::vector<std::string>(const std::string& name)> addressesOf;
    // The addresses of the network interfaces that are up, as numeric text.
    std::function<std::vector<std::string>()> interfaceAddresses;
};

// The system's: gethostname, getaddrinfo and getifaddrs. IPv6 link-local
// addresses of the interfaces are left out: they name an interface of this
// computer, which a partner cannot use.
LocalHost systemLocalHost();

struct LocalHostDescription {
    std::string name;
    std::string addresses;  // each address followed by "; ", the last one too
};

// The computer's name and the addresses a partner can call it at. Where the
// resolver knows the name only as loopback (common on Linux, through /etc/hosts),
// the interfaces' addresses are listed as well, loopback last; otherwise the
// interfaces' global and unique local IPv6 addresses follow the resolver's. An
// address is listed once, whatever its text; IPv6 link-local ones never.
LocalHostDescription describeLocalHost(const LocalHost& host);

// Whether a numeric address (IPv4, IPv6, IPv4-mapped IPv6) is a loopback address.
bool isLoopbackAddress(const std::string& numeric);
