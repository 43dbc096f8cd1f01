// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/socket.h"

#include <cstddef>
#include <vector>

namespace vorn::net {

// The sockets a worker watches for one kind of readiness: at most 64, each once, in the
// order they joined.
class SocketSet {
public:
    static constexpr std::size_t capacity = 64;

    // Does nothing when the socket is already here or the set is full.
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
