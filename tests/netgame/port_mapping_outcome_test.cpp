// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a router hands back about its own address, through the libraries.
#include "netgame/port_mapping_outcome.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>

namespace {

using Kind = PortMappingOutcome::Kind;
using RouterAddress = PortMappingOutcome::RouterAddress;

TEST(RouterAddressText, OnlyATerminatedDottedQuadIsAnAddress)
{
    const struct {
        std::string bytes;  // the buffer, its end included
        bool address;
    } cases[] = {
        {std::string("203.0.113.7\0", 12), true},
        {std::string("\0", 1), false},
        {std::string("203.0.113\0", 10), false},
        {std::string("203.0.113.7 \0", 13), false},
        {std::string("203.0.113.7x\0", 13), false},
        {std::string("203.0.113.256\0", 14), false},
        {std::string("0xcb.0.113.7\0", 13), false},
        {std::string("::ffff:203.0.113.7\0", 19), false},
        {std::string("203.0.113.7"), false},  // no end within the buffer
        {std::string(16, '1'), false},
    };
    for (const auto& [bytes, address] : cases)
        EXPECT_EQ(ipv4FromRouter(bytes.data(), bytes.size()).has_value(), address) << bytes;
    EXPECT_FALSE(ipv4FromRouter(nullptr, 16));
}

TEST(RouterAddressMeaning, SharedAndPrivateRangesAreNotOnTheInternetAndSaySo)
{
    const struct {
        const char* address;
        Kind kind;
        // notTold goes with either kind: loopback or link-local is off the internet without being
        // shared or private, so the reason alone does not tell success.
        RouterAddress why;
    } cases[] = {
        {"203.0.113.7", Kind::mapped, RouterAddress::notTold},
        {"198.51.100.1", Kind::mapped, RouterAddress::notTold},
        {"100.63.255.255", Kind::mapped, RouterAddress::notTold},
        {"100.64.0.0", Kind::routerNotOnInternet, RouterAddress::shared},
        {"100.127.255.255", Kind::routerNotOnInternet, RouterAddress::shared},
        {"100.128.0.0", Kind::mapped, RouterAddress::notTold},
        {"10.1.2.3", Kind::routerNotOnInternet, RouterAddress::private_},
        {"172.15.255.255", Kind::mapped, RouterAddress::notTold},
        {"172.16.0.1", Kind::routerNotOnInternet, RouterAddress::private_},
        {"172.31.255.255", Kind::routerNotOnInternet, RouterAddress::private_},
        {"172.32.0.0", Kind::mapped, RouterAddress::notTold},
        {"192.168.1.1", Kind::routerNotOnInternet, RouterAddress::private_},
        {"0.0.0.0", Kind::routerNotOnInternet, RouterAddress::notTold},
        {"127.0.0.1", Kind::routerNotOnInternet, RouterAddress::notTold},
        {"169.254.3.4", Kind::routerNotOnInternet, RouterAddress::notTold},
        {"224.0.0.1", Kind::routerNotOnInternet, RouterAddress::notTold},
        {"255.255.255.255", Kind::routerNotOnInternet, RouterAddress::notTold},
    };
    for (const auto& [text, kind, why] : cases) {
        in_addr address{};
        // A mistyped row stops the test here instead of being judged as 0.0.0.0.
        ASSERT_EQ(::inet_pton(AF_INET, text, &address), 1);
        const PortMappingOutcome outcome = outcomeOfRouterAddress(address, PortMappingOutcome::Protocol::natpmp);
        EXPECT_EQ(outcome.kind, kind) << text;
        EXPECT_EQ(outcome.routerAddress, why) << text;
        EXPECT_EQ(outcome.externalAddress, kind == Kind::mapped ? text : "") << text;
        EXPECT_EQ(outcome.protocol, PortMappingOutcome::Protocol::natpmp);
    }
}

} // namespace
