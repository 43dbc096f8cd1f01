// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/silent_resolver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace quillet::testing {

namespace {


// Holds port 53 on the loopback address and swallows what is sent there. setUp opens the sockets
// and the stop event and then swaps the resolver's file; a thread in serve polls the descriptors
// and counts what arrives; release ends it all. mutex_ guards questions_, which that thread raises
// and waitForQuestion reads.
int boundSocket(int type)
{
    const int s = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    const int on = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (type == SOCK_STREAM && ::listen(s, 8) != 0)) {
        ::close(s);
        return -1;
    }
    return s;
}

} // namespace

SilentResolver::SilentResolver()
{
    ready_ = setUp();
    // The thread starts only once setUp has made every descriptor it polls.
    if (ready_) thread_ = std::thread([this] { serve(); });
}

bool SilentResolver::setUp()
{
    const auto fail = [this](const std::string& what) {
        failure_ = what + ": " + std::strerror(errno);
        return false;
    };
    udp_ = boundSocket(SOCK_DGRAM);
    tcp_ = boundSocket(SOCK_STREAM);
    if (udp_ < 0 || tcp_ < 0) return fail("no name server on 127.0.0.1 port 53");
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (stop_ < 0) return fail("eventfd");
    // Last, so that no lookup is sent here before both sockets are bound.
    if (!resolvConf_.replace("timeout:30 attempts:5", failure_)) return false;
    return true;
}

SilentResolver::~SilentResolver() { release(); }

void SilentResolver::release()
{
    resolvConf_.release();
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
        // serve still uses the descriptors until it returns, so they are closed only after the
        // join. Setting them to -1 keeps a later call, such as the destructor's, from closing them
        // twice.
        thread_.join();
    }
    for (int* fd : {&udp_, &tcp_, &stop_})
        if (*fd >= 0) ::close(std::exchange(*fd, -1));
}

bool SilentResolver::waitForQuestion(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    // questions_ never falls, so a question that came before this call ends the wait at once.
    return asked_.wait_for(lock, limit, [this] { return questions_ > 0; });
}

// Reads whatever comes, answers nothing; the callers' connections stay open until the end.
void SilentResolver::serve()
{
    std::vector<int> callers;
    for (;;) {
        // Built afresh each round: 0 is the stop event, 1 UDP, 2 TCP, and the callers follow from
        // 3.
        std::vector<pollfd> entries = {{stop_, POLLIN, 0}, {udp_, POLLIN, 0}, {tcp_, POLLIN, 0}};
        for (const int c : callers) entries.push_back({c, POLLIN, 0});
        // After an interrupted poll the revents are still zero, so the round does nothing and the
        // loop polls again.
        if (::poll(entries.data(), entries.size(), -1) < 0 && errno != EINTR) break;
        if (entries[0].revents != 0) break;
        bool question = false;
        char bytes[4096];
        if (entries[1].revents & POLLIN) question = ::recv(udp_, bytes, sizeof bytes, 0) > 0;
        if (entries[2].revents & POLLIN) {
            const int c = ::accept4(tcp_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) callers.push_back(c);
        }
        // Walks entries, not callers, so erasing a caller is harmless; one accepted just now waits
        // for the next round.
        for (std::size_t i = 3; i < entries.size(); ++i) {
            if (entries[i].revents == 0) continue;
            if (::recv(entries[i].fd, bytes, sizeof bytes, 0) > 0) {
                question = true;
            } else {
                ::close(entries[i].fd);
                // A closed connection stays readable, so keeping it would make poll return without
                // end.
                std::erase(callers, entries[i].fd);
            }
        }
        if (question) {
            std::lock_guard lock(mutex_);
            // Counts rounds, not messages: a datagram and a TCP read in the same round add 1.
            ++questions_;
            asked_.notify_all();
        }
    }
    for (const int c : callers) ::close(c);
}

} // namespace quillet::testing
