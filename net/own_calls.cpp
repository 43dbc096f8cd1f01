// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/own_calls.h"

#include <cerrno>
#include <mutex>
#include <vector>

namespace vorn::net {

namespace {

// The lock is held across connect(): the partner's end can only accept once
// the call has started, so a Server that asks finds the call noted.
std::mutex callsLock;
std::vector<Endpoint> calls;

} // namespace

int OwnCall::Connect(Socket socket, const sockaddr* address, socklen_t size)
{
    Forget();
    std::lock_guard guard(callsLock);
    const int result = ::connect(socket, address, size);
    const int error = errno;
    if (result == 0 || error == EINPROGRESS) {
        sockaddr_storage own{};
        socklen_t ownSize = sizeof own;
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&own), &ownSize) == 0) {
            local = EndpointOf(reinterpret_cast<const sockaddr*>(&own), ownSize);
            calls.push_back(*local);
        }
    }
    errno = error;
    return result;
}

void OwnCall::Forget()
{
    if (!local)
        return;
    std::lock_guard guard(callsLock);
    for (auto call = calls.begin(); call != calls.end(); ++call)
        if (*call == *local) {
            calls.erase(call);
            break;
        }
    local.reset();
}

bool IsOwnCall(const Endpoint& caller)
{
    std::lock_guard guard(callsLock);
    for (const Endpoint& call : calls)
        if (call == caller)
            return true;
    return false;
}

} // namespace vorn::net
