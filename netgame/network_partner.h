// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What is taken from another copy's announcement on the local network, which
// anybody there can send: the rules that make it safe to show and to call.

// Names are shown cut to this many characters.
constexpr std::size_t shownNameLimit = 40;

// The announced name as plain text for a list: bytes that are not UTF-8,
// control characters and the characters that turn the direction of text are
// each replaced by U+FFFD, and the name is cut to shownNameLimit characters
// (with "…" where it was cut).
std::string shownPartnerName(std::string_view announced);

// A resolved announcement.
struct Announcement {
    std::uint16_t port = 0;
    int family = 0;       // AF_INET or AF_INET6
    std::string address;  // numeric
    bool fromThisComputer = false;  // the daemon says so
};

// Whether the list offers it: on the game port, at an address that can be
// called (IPv4, or IPv6 outside link-local, which would need an interface), and
// neither from this computer nor at one of its own addresses.
bool offeredAsPartner(const Announcement& announcement, const std::vector<std::string>& ownAddresses);
