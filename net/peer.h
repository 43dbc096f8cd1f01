// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/buffer.h"
#include "net/endpoint.h"

#include <chrono>
#include <functional>
#include <vector>

namespace vorn::net {

// One connection to a partner, seen from the application: whole Buffers go out and come
// in, in queue order, and the callbacks report what has happened. The callbacks run on
// the connection's worker thread, carry whatever context they capture, and any of them
// may be empty.
class IPeer {
public:
    using BufferCallback = std::function<void(Buffer)>;
    using NoticeCallback = std::function<void()>;

    virtual ~IPeer() = default;

    // Queue a filled Buffer to be written completely. False when refused (empty Buffer,
    // no connection); then nothing is kept.
    virtual bool Send(Buffer buffer) = 0;
    // Queue a Buffer to be filled with exactly the next Count() bytes of the stream.
    virtual bool Receive(Buffer buffer) = 0;
    // Waits until every queued Buffer is written, the connection has ended, or the limit
    // has passed; true unless the limit passed first. For a last message before closing.
    virtual bool Flush(std::chrono::milliseconds limit) = 0;
    // The addresses a calling connection calls (a Client's, as resolved); none
    // for one that listens.
    virtual std::vector<IpAddress> CalledAddresses() const { return {}; }

    BufferCallback onReceive = nullptr; // a receive Buffer is full; it shares the filled bytes
    NoticeCallback onConnect = nullptr; // the connection is up
    NoticeCallback onClose = nullptr;   // the connection has ended (partner closed or socket error)
};

// The callbacks a connection is made with, for code that makes connections of either
// kind; the connection must have them before its first callback can come.
struct PeerCallbacks {
    IPeer::BufferCallback onReceive;
    IPeer::NoticeCallback onClose;
    IPeer::NoticeCallback onConnect;
    std::function<void(int error)> onCallFailed = nullptr;  // a Client's failed calls, each with its error
    // A Server's: who called, just before onConnect, on the worker.
    std::function<void(const Endpoint& caller)> onCaller = nullptr;
};

} // namespace vorn::net
