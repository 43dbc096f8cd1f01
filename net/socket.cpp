// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/socket.h"

#include <unistd.h>

#include <utility>

namespace vorn::net {

// Leaves other at invalidSocket, so only one handle closes the descriptor.
SocketHandle::SocketHandle(SocketHandle&& other) noexcept : socket(std::exchange(other.socket, invalidSocket)) {}

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept
{
    // Without this test a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        Close();
        socket = std::exchange(other.socket, invalidSocket);
    }
    return *this;
}

SocketHandle::~SocketHandle()
{
    Close();
}

void SocketHandle::Close()
{
    // The member becomes invalidSocket before ::close runs, so a second Close() does nothing.
    if (IsOpen())
        ::close(std::exchange(socket, invalidSocket));
}

} // namespace vorn::net
