// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/socket.h"

namespace vorn::net {

// Cuts a worker's wait for socket readiness short when there is new work: Wake() makes
// Fd() readable until the worker calls Drain().
class Waker {
public:
    // Throws NetworkError("Cannot create worker thread", errno): a worker cannot run without it.
    Waker();

    void Wake();
    void Drain();
    Socket Fd() const { return descriptor.Get(); }

private:
    SocketHandle descriptor;
};

} // namespace vorn::net
