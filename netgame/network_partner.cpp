// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/network_partner.h"

#include "net/game_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>

namespace {

// Turns announced names into text fit for a list and decides which announcements are offered.
// shownPartnerName decodes the bytes one character at a time with nextCharacter, swaps what is
// undecodable or unfit for the replacement character, and encodes the result again with append.
// offeredAsPartner works apart from that, on port, origin and address. No state is kept between
// calls.
constexpr char32_t replacement = U'\uFFFD';

// The next character of a UTF-8 text from at, or nothing when the bytes there
// are not one (bad lead, missing or bad continuation, overlong, surrogate, past
// U+10FFFF); at moves past what was read, at least one byte.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at)
{
    // Read as unsigned: where char is signed, a byte such as 0xC3 would be negative and pass for
    // ASCII below. The caller ensures that at is inside the text.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    int length;
    char32_t c;
    if ((lead & 0xE0) == 0xC0) length = 2, c = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, c = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, c = lead & 0x07;
    else return std::nullopt;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it is read next as a lead: C3 41
        // gives one replacement, then "A".
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (byte(at++) & 0x3F);
    }
    // Indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is
    // refused as overlong.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

bool unfitToShow(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

// Expects a valid code point; U+20AC, for example, goes out as E2 82 AC.
void append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// inet_pton takes numeric text only, so a host name or an empty address is refused without a
// lookup.
bool callable(int family, const std::string& address)
{
    if (family == AF_INET) {
        in_addr v4{};
        return ::inet_pton(AF_INET, address.c_str(), &v4) == 1;
    }
    if (family != AF_INET6) return false;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, address.c_str(), &v6) == 1 && !IN6_IS_ADDR_LINKLOCAL(&v6);
}

} // namespace

std::string shownPartnerName(std::string_view announced)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < announced.size();) {
        // Tested before the next character is read, so a name of exactly 40 gets no ellipsis and
        // one of 41 does. Replacements count too.
        if (characters == shownNameLimit) {
            shown += "\u2026";
            break;
        }
        const std::optional<char32_t> c = nextCharacter(announced, at);
        append(shown, !c || unfitToShow(*c) ? replacement : *c);
        ++characters;
    }
    return shown;
}

bool offeredAsPartner(const Announcement& announcement, const std::vector<std::string>& ownAddresses)
{
    // Addresses are compared as text, so ownAddresses must use the same numeric spelling as the
    // announcement.
    return announcement.port == vorn::net::gamePort && !announcement.fromThisComputer &&
           callable(announcement.family, announcement.address) &&
           std::find(ownAddresses.begin(), ownAddresses.end(), announcement.address) == ownAddresses.end();
}
