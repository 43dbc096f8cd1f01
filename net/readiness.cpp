// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/readiness.h"

#include "net/socket_calls.h"

#include <algorithm>
#include <cerrno>

namespace vorn::net {

namespace {

// Waits for sockets with poll() and answers in the terms of select(). WaitForReadiness merges the
// waker and the three sets into one list, polls it once and returns it as a Readiness, whose
// queries look a socket up and compare what was asked for with what was reported. The result is a
// snapshot, independent of later changes to the sets.
constexpr short readableEvents = POLLIN | POLLHUP | POLLERR;
constexpr short writableEvents = POLLOUT | POLLHUP | POLLERR;

void Watch(std::vector<pollfd>& entries, const SocketSet& set, short events)
{
    for (const Socket socket : set) {
        const auto found = std::ranges::find(entries, socket, &pollfd::fd);
        // A socket in several sets keeps one entry with the requests combined, POLLIN | POLLOUT
        // when it is in both the read and write sets; Find stops at the first match and would miss
        // a second entry.
        if (found == entries.end())
            entries.push_back({.fd = socket, .events = events, .revents = 0});
        else
            found->events |= events;
    }
}

} // namespace

const pollfd* Readiness::Find(Socket socket) const
{
    const auto found = std::ranges::find(entries, socket, &pollfd::fd);
    return found == entries.end() ? nullptr : &*found;
}

bool Readiness::Readable(Socket socket) const
{
    const pollfd* entry = Find(socket);
    // poll() reports POLLHUP and POLLERR unasked; the test of events keeps a socket watched only
    // for writing from counting as readable.
    return entry && (entry->events & POLLIN) && (entry->revents & readableEvents);
}

bool Readiness::Writable(Socket socket) const
{
    const pollfd* entry = Find(socket);
    return entry && (entry->events & POLLOUT) && (entry->revents & writableEvents);
}

bool Readiness::Failed(Socket socket) const
{
    const pollfd* entry = Find(socket);
    return entry && (entry->revents & POLLERR);
}

Readiness WaitForReadiness(const SocketSet& readSet, const SocketSet& writeSet, const SocketSet& errorSet,
                           Waker& waker, std::chrono::milliseconds timeout)
{
    Readiness result;
    result.entries.push_back({.fd = waker.Fd(), .events = POLLIN, .revents = 0});
    Watch(result.entries, readSet, POLLIN);
    Watch(result.entries, writeSet, POLLOUT);
    // Errors are reported whatever is asked for; the socket only has to be watched.
    Watch(result.entries, errorSet, 0);

    const int count = ::poll(result.entries.data(), result.entries.size(), static_cast<int>(timeout.count()));
    if (count == -1 && errno != EINTR)
        throw NetworkError("poll() failure", errno);
    result.timedOut = count <= 0;
    if (result.entries.front().revents & POLLIN)
        waker.Drain();
    return result;
}

} // namespace vorn::net
