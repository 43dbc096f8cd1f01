// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/local_host.h"

#include "net/network_error.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Addresses = std::vector<std::string>;

// A computer whose resolver knows its name by these addresses and whose
// interfaces have those.
LocalHost computerWith(Addresses resolved, Addresses interfaces)
{
    // The sources are given in the order name, resolver, interfaces. Both lists are captured by
    // value, since the callables outlive this function's parameters.
    return {[] { return std::string("table-7"); },
            [resolved](const std::string& name) {
                // Checks that the name handed to the resolver is the one the first source gave.
                EXPECT_EQ(name, "table-7");
                return resolved;
            },
            [interfaces] { return interfaces; }};
}

TEST(LocalHost, TheResolversAddressesAreListedWithTheInterfacesIpv6AndAllTheirsWhereItGivesLoopbackAlone)
{
    struct Case {
        const char* what;
        Addresses resolved, interfaces;
        const char* listed;
    };
    const Case cases[] = {
        {"two addresses, each followed by the separator", {"192.168.1.20", "fd00::20"}, {"10.9.9.9"},
         "192.168.1.20; fd00::20; "},
        {"one address", {"10.0.0.7"}, {}, "10.0.0.7; "},
        {"loopback with others: the resolver's order", {"127.0.1.1", "10.0.0.7"}, {"10.9.9.9"},
         "127.0.1.1; 10.0.0.7; "},
        {"loopback only: the interfaces' first, loopback last, each once",
         {"127.0.1.1", "::1"},
         {"127.0.0.1", "10.0.0.7", "::1", "2001:db8::7"},
         "10.0.0.7; 2001:db8::7; 127.0.1.1; ::1; 127.0.0.1; "},
        {"loopback only and no other interface", {"127.0.0.1"}, {"127.0.0.1"}, "127.0.0.1; "},
        {"an address the resolver gives twice", {"10.0.0.7", "10.0.0.7"}, {}, "10.0.0.7; "},
        {"a name known by IPv4: the interfaces' global and unique local IPv6 beside it, a temporary "
         "address and its stable twin once each",
         {"192.168.1.20"},
         {"192.168.1.20", "10.9.9.9", "127.0.0.1", "::1", "2001:db8::7", "2001:db8::5c1e:3f7a:9b2d:41c8", "fd00::7",
          "fe80::7%eth0", "2001:db8::7", "ff02::1", "::ffff:10.9.9.9"},
         "192.168.1.20; 2001:db8::7; 2001:db8::5c1e:3f7a:9b2d:41c8; fd00::7; "},
        {"the same IPv6 address in another text, from the resolver and an interface",
         {"2001:DB8:0:0::7", "10.0.0.7"}, {"2001:db8::7", "10.0.0.7"}, "2001:DB8:0:0::7; 10.0.0.7; "},
        {"link-local from the resolver too", {"fe80::7%eth0", "10.0.0.7"}, {}, "10.0.0.7; "},
        {"loopback only: link-local neither", {"127.0.1.1"}, {"fe80::7%eth0", "2001:db8::7"},
         "2001:db8::7; 127.0.1.1; "},
    };
    for (const Case& c : cases) {
        const LocalHostDescription description = describeLocalHost(computerWith(c.resolved, c.interfaces));
        EXPECT_EQ(description.name, "table-7") << c.what;
        EXPECT_EQ(description.addresses, c.listed) << c.what;
    }
}

TEST(LocalHost, LoopbackAddressesAreKnownInEveryForm)
{
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},        {"127.255.3.4", true},  {"::1", true},
        {"::ffff:127.0.1.1", true}, {"128.0.0.1", false},   {"10.0.0.1", false},
        {"::2", false},             {"fe80::1%eth0", false}, {"::ffff:10.0.0.1", false},
        {"localhost", false},       {"", false},
    };
    for (const auto& [address, loopback] : cases) EXPECT_EQ(isLoopbackAddress(address), loopback) << address;
}

TEST(LocalHost, TheSystemsSourcesAnswerForThisComputer)
{
    const LocalHost system = systemLocalHost();
    char name[256] = {};
    // One byte less than the buffer is offered, so the zeroed last byte ends the name even if it
    // is cut.
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(system.name(), name);
    // The whole list is compared, so a numeric address must come back once and alone.
    EXPECT_EQ(system.addressesOf("127.0.0.1"), Addresses{"127.0.0.1"});
    EXPECT_EQ(system.addressesOf("::1"), Addresses{"::1"});
    const Addresses interfaces = system.interfaceAddresses();
    // Only loopback is looked for, because the other interfaces differ between machines.
    EXPECT_NE(std::find(interfaces.begin(), interfaces.end(), "127.0.0.1"), interfaces.end()) << "loopback is up";
    // rfind from position 0 can match only at the start, so a result other than 0 means no
    // link-local prefix.
    for (const std::string& address : interfaces) EXPECT_NE(address.rfind("fe80:", 0), 0u) << address;
}

} // namespace
