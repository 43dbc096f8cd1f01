// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/channel.h"
#include "net/peer.h"
#include "net/readiness.h"
#include "net/socket.h"
#include "net/socket_set.h"
#include "net/waker.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace vorn::net {

// Listens on TCP port 6881 on every local address, IPv6 and IPv4, accepts the first
// partner that calls (and only that one, ever: then it stops listening, so that later
// callers are refused), and exchanges Buffers with it. A partner that closes is
// noticed also while nothing is to be received from it. A worker thread serves the
// sockets; onConnect runs on it without the lock, onReceive and onClose with it. No
// callback starts once the destructor has begun. A worker that cannot go on (a failed
// wait, an exception out of a callback) ends the connection, or the listening, as a
// lost one: onClose, with the reason on standard error.
class Server : public IPeer {
public:
    // Any callback may be null. Throws NetworkError when listening cannot be set up; then
    // no socket stays open.
    // onCaller, if given, hears the partner's end just before onConnect, on the worker
    // without the lock.
    using CallerCallback = std::function<void(const Endpoint& caller)>;
    Server(NoticeCallback onConnect, BufferCallback onReceive, NoticeCallback onClose,
           CallerCallback onCaller = nullptr);
    // Stops the worker and closes every socket without calling onClose. Must not run on
    // the worker thread (from a callback).
    ~Server() override;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Both refuse the Buffer when it is empty or no partner is connected.
    bool Send(Buffer buffer) override;
    bool Receive(Buffer buffer) override;
    bool Flush(std::chrono::milliseconds limit) override;

private:
    bool Queue(Buffer buffer, std::deque<Buffer> Channel::*queue, SocketSet& set);
    void Listen();
    void Work();
    // False when the worker is to stop.
    bool Serve(const Readiness& ready);
    // These under the lock.
    void ServeConnections(const Readiness& ready);
    // False when the partner has closed.
    bool ServeConnection(Channel& channel, const Readiness& ready);
    // True when a partner has just been accepted.
    bool AcceptIfCalled(const Readiness& ready);
    bool Accept();
    // A readable socket with nothing to receive: false once the partner has closed.
    bool StillOpen(Socket socket);
    // Closes the connection, then onClose.
    void CloseConnection();
    void EndAfterFailure();

    const std::uint32_t maxConnections = 1;
    const CallerCallback onCaller;
    Endpoint caller;  // of the connection accepted
    std::recursive_mutex lock;
    std::condition_variable_any sendDrained;  // the send queue ran empty, or the connection ended
    SocketHandle listenSocket;
    // The one partner, once accepted, until the connection ends.
    std::optional<Channel> connection;
    std::uint32_t acceptedCount = 0;
    SocketSet readSet;
    SocketSet writeSet;
    bool running = true;
    Waker waker;
    std::thread worker;
};

} // namespace vorn::net
