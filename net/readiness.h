// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/socket.h"
#include "net/socket_set.h"
#include "net/waker.h"

#include <poll.h>

#include <chrono>
#include <vector>

namespace vorn::net {

// The longest a worker waits for its sockets before it looks at its own state again.
inline constexpr std::chrono::milliseconds selectTimeout{500};

// Which watched sockets one wait found ready, with the meaning select() gives: readable
// includes a closed or failed socket (the next read reports it), writable a failed one,
// and failed means a pending socket error on any watched socket.
class Readiness {
public:
    bool Readable(Socket socket) const;
    bool Writable(Socket socket) const;
    bool Failed(Socket socket) const;
    // Nothing was ready within the timeout (a wake-up counts as something).
    bool TimedOut() const { return timedOut; }

private:
    friend Readiness WaitForReadiness(const SocketSet&, const SocketSet&, const SocketSet&, Waker&,
                                      std::chrono::milliseconds);
    const pollfd* Find(Socket socket) const;

    std::vector<pollfd> entries;
    bool timedOut = true;
};

// Waits until a socket of the sets is ready, the waker is woken or the timeout passes.
// Throws NetworkError("poll() failure", errno). Unlike select(), it has no limit on
// descriptor numbers.
Readiness WaitForReadiness(const SocketSet& readSet, const SocketSet& writeSet, const SocketSet& errorSet,
                           Waker& waker, std::chrono::milliseconds timeout);

} // namespace vorn::net
