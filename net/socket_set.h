// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/socket.h"

#include <cstddef>
#include <vector>

namespace vorn::net {

// The sockets a worker watches for one kind of readiness, each once, in the order they
// joined. The wait on poll() has no limit of its own, so neither has the set.
class SocketSet {
public:
    // Does nothing when the socket is already here.
    void Add(Socket socket);
    // Keeps the order of the others.
    void Remove(Socket socket);
    bool Contains(Socket socket) const;
    void Clear() { sockets.clear(); }

    std::size_t Size() const { return sockets.size(); }
    auto begin() const { return sockets.begin(); }
    auto end() const { return sockets.end(); }

private:
    std::vector<Socket> sockets;
};

} // namespace vorn::net
