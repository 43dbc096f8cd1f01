// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Announcements on the local network come from anybody there: what of them is
// shown and what is offered to call.
#include "netgame/network_partner.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <string>

namespace {

TEST(NetworkPartnerName, IsPlainTextOfBoundedLength)
{
    const std::string fffd = "\uFFFD";
    // Built from shownNameLimit, so the rows at and around the limit follow it if it changes.
    const std::string limit(shownNameLimit, 'x'), belowLimit(shownNameLimit - 1, 'x');
    std::string cutInside = belowLimit, cutInsideShown = belowLimit;
    // The two-byte ü takes the last place within the limit and stays whole, while y and z give way
    // to the ellipsis. The limit therefore counts characters, not bytes, and the ellipsis comes on
    // top of it.
    cutInside += "\u00fcyz";
    cutInsideShown += "\u00fc\u2026";
    struct Case {
        const char* what;
        std::string announced, shown;
    };
    // A control character is replaced by itself: after the escape byte, "[2J" stays as ordinary
    // text. The zero byte's row gives its length, since a plain literal would end at the zero.
    const Case cases[] = {
        {"a plain name", "table-9", "table-9"},
        {"letters beyond ASCII kept", "Z\u00fcrich \u5f20", "Z\u00fcrich \u5f20"},
        {"control characters", "a\nb\x1b[2Jc\x7f", "a" + fffd + "b" + fffd + "[2Jc" + fffd},
        {"a zero byte", std::string("a\0b", 3), "a" + fffd + "b"},
        {"text turned right to left", "abc\u202Egpj.exe", "abc" + fffd + "gpj.exe"},
        // One replacement for each sequence that is not a character: a stray byte, an
        // overlong form, a surrogate.
        {"bytes that are not UTF-8", "a\xff\xc0\xafz\xed\xa0\x80", "a" + fffd + fffd + "z" + fffd},
        {"a character cut off", "ab\xe2\x82", "ab" + fffd},
        {"cut to the limit", limit + limit, limit + "\u2026"},
        {"exactly at the limit", limit, limit},
        {"cut between characters", cutInside, cutInsideShown},
    };
    for (const Case& c : cases) EXPECT_EQ(shownPartnerName(c.announced), c.shown) << c.what;
}

// An announcement is offered only if it passes every check. Each refused row differs from one of
// the two accepted rows in a single field, so a failing row points to the check that broke.
TEST(NetworkPartnerOffer, OnlyTheGamePortAtAnAddressThatCanBeCalledAndNotOurOwn)
{
    const std::vector<std::string> own = {"10.66.0.1", "fd00::1"};
    struct Case {
        const char* what;
        Announcement announcement;
        bool offered;
    };
    // The last row's address is not in own, so only its flag can refuse it. The rows with our own
    // addresses leave the flag false, so there the comparison with own must do it.
    const Case cases[] = {
        {"IPv4 on the game port", {6881, AF_INET, "10.66.0.2", false}, true},
        {"IPv6 on the game port", {6881, AF_INET6, "fd00::2", false}, true},
        {"another port", {22, AF_INET, "10.66.0.2", false}, false},
        {"IPv6 link-local", {6881, AF_INET6, "fe80::2", false}, false},
        {"a family that cannot be called", {6881, AF_UNIX, "10.66.0.2", false}, false},
        {"an address that does not read as one", {6881, AF_INET, "10.66.0.2; rm", false}, false},
        {"one of our own addresses", {6881, AF_INET, "10.66.0.1", false}, false},
        {"our own IPv6 address", {6881, AF_INET6, "fd00::1", false}, false},
        {"announced from this computer", {6881, AF_INET, "10.66.0.2", true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(offeredAsPartner(c.announcement, own), c.offered) << c.what;
}

} // namespace
