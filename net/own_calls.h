// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/endpoint.h"
#include "net/socket.h"

#include <optional>

namespace vorn::net {

// The local end of one of this process's calls, known to IsOwnCall from the
// moment the call starts until it is forgotten (or this object goes), so that a
// Server can tell a caller of this very program from a partner.
class OwnCall {
public:
    OwnCall() = default;
    ~OwnCall() { Forget(); }
    OwnCall(const OwnCall&) = delete;
    OwnCall& operator=(const OwnCall&) = delete;

    // ::connect, with its result and errno; a call under way or made is noted
    // before any Server can have taken it.
    int Connect(Socket socket, const sockaddr* address, socklen_t size);
    void Forget();

private:
    std::optional<Endpoint> local;
};

// Any thread: whether caller (a Server's accepted connection's other end) is the
// local end of a call of this process.
bool IsOwnCall(const Endpoint& caller);

} // namespace vorn::net
