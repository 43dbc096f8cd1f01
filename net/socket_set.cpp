// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/socket_set.h"

#include <algorithm>

namespace vorn::net {

void SocketSet::Add(Socket socket)
{
    // Contains() searches linearly, so each Add costs time in proportion to the set.
    if (!Contains(socket))
        sockets.push_back(socket);
}

void SocketSet::Remove(Socket socket)
{
    // A socket that is not in the set changes nothing.
    std::erase(sockets, socket);
}

bool SocketSet::Contains(Socket socket) const
{
    return std::ranges::find(sockets, socket) != sockets.end();
}

} // namespace vorn::net
