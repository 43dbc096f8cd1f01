// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/buffer.h"
#include "net/peer.h"
#include "net/socket.h"

#include <cstdint>
#include <deque>

namespace vorn::net {

// One connected, non-blocking socket and its traffic: the Buffers waiting to be written
// and to be filled, and how far the front one of each has got. Used by a worker under
// its owner's lock; the steps are called only for a socket just reported ready.
class Channel {
public:
    Channel() = default;
    explicit Channel(SocketHandle socket) : socket(std::move(socket)) {}

    // One read into the front receive Buffer. True when the Buffer is full or the partner
    // has closed (peerClosed tells which). Requires a queued receive Buffer.
    bool ReceiveStep();
    // One write from the front send Buffer; true when all of it is written. Requires a
    // queued send Buffer.
    bool SendStep();
    void PopReceived();
    void PopSent();

    // A ReceiveStep whose full Buffer goes to onReceive (when set) and leaves the queue.
    enum class ReadResult { pending, delivered, peerClosed };
    ReadResult ServeRead(const IPeer::BufferCallback& onReceive);
    // A SendStep whose written Buffer leaves the queue; true when a Buffer was completed.
    bool ServeWrite();

    // Ends the connection: the socket is closed and the queued Buffers are released.
    void Close();

    SocketHandle socket;
    std::deque<Buffer> sendQueue;
    std::deque<Buffer> receiveQueue;
    std::uint32_t sentBytes = 0;
    std::uint32_t receivedBytes = 0;
    bool peerClosed = false;
};

} // namespace vorn::net
