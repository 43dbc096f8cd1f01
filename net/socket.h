// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vorn::net {

// A socket descriptor; -1 is both the invalid socket and the failure value of the calls.
using Socket = int;
constexpr Socket invalidSocket = -1;

// Sole owner of one socket: closes it exactly once, at Close() or at the latest when the
// handle goes.
class SocketHandle {
public:
    SocketHandle() = default;
    explicit SocketHandle(Socket socket) : socket(socket) {}
    SocketHandle(SocketHandle&& other) noexcept;
    SocketHandle& operator=(SocketHandle&& other) noexcept;
    ~SocketHandle();

    Socket Get() const { return socket; }
    bool IsOpen() const { return socket != invalidSocket; }
    void Close();

private:
    Socket socket = invalidSocket;
};

} // namespace vorn::net
