// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/socket.h"
#include "tests/net/support/callbacks.h"

#include <sys/socket.h>

#include <cstddef>
#include <vector>

namespace quillet::testing {

// The far end of a connection under test: a plain blocking socket that the test drives
// byte by byte. Every wait is bounded by patience.

// The loopback address of a family: 127.0.0.1 for AF_INET, ::1 for AF_INET6.

// Calls the game port on loopback (where a Server under test listens).
vorn::net::SocketHandle CallGamePort(int family = AF_INET);
// True when a call of the game port on 127.0.0.1 is refused at once.
bool CallIsRefused();
// Listens on the game port of loopback, as a partner or another program would; for IPv6
// callers only when the family is AF_INET6.
vorn::net::SocketHandle ListenOnGamePort(int family = AF_INET);
// False where IPv6 is switched off, so that ::1 cannot be used.
bool LoopbackHasIpv6();
// The next caller of a listener; not open when nobody called in time.
vorn::net::SocketHandle AcceptCaller(const vorn::net::SocketHandle& listener);

void SendAll(const vorn::net::SocketHandle& socket, const Bytes& bytes);
// Up to count bytes: fewer when the partner closed or patience ran out.
Bytes ReceiveUpTo(const vorn::net::SocketHandle& socket, std::size_t count);
// True when nothing is waiting to be read right now.
bool NothingToRead(const vorn::net::SocketHandle& socket);
// True when the other end closes within patience (any bytes before the close are dropped).
bool SeesClose(const vorn::net::SocketHandle& socket);

// Closes the connection with a reset instead of an orderly close.
void ResetConnection(vorn::net::SocketHandle& socket);

// Keeps every descriptor below `from` busy for its lifetime, so that the sockets opened
// meanwhile get numbers that select() could not watch. Holds() is false when the
// process may not open that many.
class LowDescriptorsTaken {
public:
    explicit LowDescriptorsTaken(int from);
    ~LowDescriptorsTaken();
    LowDescriptorsTaken(const LowDescriptorsTaken&) = delete;
    LowDescriptorsTaken& operator=(const LowDescriptorsTaken&) = delete;
    bool Holds() const { return holds; }

private:
    std::vector<int> taken;
    bool holds = false;
};

// Descriptors open in this process, to show that nothing was left behind.
std::size_t OpenDescriptorCount();

} // namespace quillet::testing
