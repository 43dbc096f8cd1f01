// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/channel.h"

#include "net/socket_calls.h"

namespace vorn::net {

// Moves queued Buffers through the socket piece by piece, so one Buffer may take several calls.
// ServeRead and ServeWrite each run a step and, once the front Buffer is complete, pop it, which
// zeroes the offset for the next. When the partner has closed, ServeRead neither delivers nor
// pops.
bool Channel::ReceiveStep()
{
    const Buffer& front = receiveQueue.front();
    const std::optional<std::uint32_t> received =
        ReceiveSome(socket.Get(), front.Data() + receivedBytes, front.Count() - receivedBytes);
    if (!received)
        return false;
    const std::uint32_t n = *received;
    if (n == 0) {
        peerClosed = true;
        return true;
    }
    // With 6 of 10 bytes in, a read of 4 returns true and leaves receivedBytes at 6 until
    // PopReceived; a read of 3 makes it 9.
    if (receivedBytes + n == front.Count())
        return true;
    receivedBytes += n;
    return false;
}

bool Channel::SendStep()
{
    const Buffer& front = sendQueue.front();
    const std::optional<std::uint32_t> sent = SendSome(socket.Get(), front.Data() + sentBytes, front.Count() - sentBytes);
    if (!sent)
        return false;
    const std::uint32_t n = *sent;
    if (sentBytes + n == front.Count())
        return true;
    sentBytes += n;
    return false;
}

void Channel::PopReceived()
{
    receiveQueue.pop_front();
    receivedBytes = 0;
}

void Channel::PopSent()
{
    sendQueue.pop_front();
    sentBytes = 0;
}

Channel::ReadResult Channel::ServeRead(const IPeer::BufferCallback& onReceive)
{
    if (!ReceiveStep())
        return ReadResult::pending;
    if (peerClosed)
        return ReadResult::peerClosed;
    // The Buffer is still at the front while onReceive runs, so the callback must not empty the
    // queue.
    if (onReceive)
        onReceive(receiveQueue.front());
    PopReceived();
    return ReadResult::delivered;
}

bool Channel::ServeWrite()
{
    if (!SendStep())
        return false;
    PopSent();
    return true;
}

void Channel::Close()
{
    socket.Close();
    sendQueue.clear();
    receiveQueue.clear();
    sentBytes = 0;
    receivedBytes = 0;
}

} // namespace vorn::net
