// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/no_such_name_resolver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace quillet::testing {

namespace {

// Answers DNS queries from a background thread that waits on two descriptors, the UDP socket and
// an eventfd used to stop it. Setup binds the socket before the resolver file points at it, and
// the thread starts only if every step succeeded. Each datagram is either turned into a reply
// built from its own bytes or dropped without one.
constexpr std::size_t headerSize = 12;

// The end of the question section of a DNS message with one question, if it is whole.
std::optional<std::size_t> endOfQuestion(const std::uint8_t* bytes, std::size_t size)
{
    // Each length byte leads to the next: for example.com, at goes 12, 20, 24, where the zero byte
    // ends the name, and the question ends at 29.
    std::size_t at = headerSize;
    while (at < size && bytes[at] != 0) {
        if ((bytes[at] & 0xC0) != 0) return std::nullopt;  // questions carry no pointers
        at += 1 + bytes[at];
    }
    // If the loop ran off the end instead of finding the zero byte, this addition still leaves at
    // beyond size, so the cut-off name is rejected.
    at += 1 + 4;  // the root label, then type and class
    if (at > size) return std::nullopt;
    return at;
}

// The question sent back with the answer "no such name" and nothing else.
std::vector<std::uint8_t> noSuchName(const std::uint8_t* query, std::size_t size)
{
    if (size < headerSize || query[4] != 0 || query[5] != 1) return {};
    const std::optional<std::size_t> end = endOfQuestion(query, size);
    if (!end) return {};
    // Copying stops after the question, so additional records such as an EDNS option are left out;
    // the counts cleared below must agree with that.
    std::vector<std::uint8_t> answer(query, query + *end);
    // A usual query byte of 0x01 becomes 0x81; the mask clears the authoritative and truncated
    // bits.
    answer[2] = static_cast<std::uint8_t>(0x80 | (query[2] & 0x79));  // a response, opcode and RD kept
    answer[3] = 0x80 | 3;                                               // recursion available, NXDOMAIN
    std::memset(answer.data() + 6, 0, 6);                               // no records of any kind
    return answer;
}

} // namespace

NoSuchNameResolver::NoSuchNameResolver()
{
    ready_ = setUp();
    if (ready_) thread_ = std::thread([this] { serve(); });
}

bool NoSuchNameResolver::setUp()
{
    const auto fail = [this](const std::string& what) {
        failure_ = what + ": " + std::strerror(errno);
        return false;
    };
    udp_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (udp_ < 0 || ::bind(udp_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return fail("no name server on 127.0.0.1 port 53");
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (stop_ < 0) return fail("eventfd");
    // On failure the constructor still completes, so the destructor closes the descriptors opened
    // above.
    if (!resolvConf_.replace("timeout:5 attempts:1", failure_)) return false;
    return true;
}

NoSuchNameResolver::~NoSuchNameResolver()
{
    resolvConf_.release();
    if (thread_.joinable()) {
        // An eventfd takes an eight-byte value; a nonzero one makes it readable and wakes the
        // poll, which has no timeout.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
        thread_.join();
    }
    // Closed only after the join, since the thread uses both until it returns.
    for (const int fd : {udp_, stop_})
        if (fd >= 0) ::close(fd);
}

void NoSuchNameResolver::serve()
{
    for (;;) {
        pollfd entries[] = {{stop_, POLLIN, 0}, {udp_, POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0 && errno != EINTR) return;
        if (entries[0].revents != 0) return;
        // An interrupted poll also lands here, with revents still zero, and simply waits again.
        if (!(entries[1].revents & POLLIN)) continue;
        std::uint8_t query[512];
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t size = ::recvfrom(udp_, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (size <= 0) continue;
        const std::vector<std::uint8_t> answer = noSuchName(query, static_cast<std::size_t>(size));
        if (!answer.empty())
            ::sendto(udp_, answer.data(), answer.size(), 0, reinterpret_cast<const sockaddr*>(&from), fromSize);
    }
}

} // namespace quillet::testing
