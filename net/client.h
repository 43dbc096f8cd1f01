// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/address_list.h"
#include "net/channel.h"
#include "net/event.h"
#include "net/network_error.h"
#include "net/own_calls.h"
#include "net/peer.h"
#include "net/readiness.h"
#include "net/socket_set.h"
#include "net/waker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vorn::net {

// Calls a partner on TCP port 6881 by host name or address text, keeps trying until the
// partner accepts, and then exchanges Buffers with it. It calls each of the name's
// addresses in turn (IPv6 or IPv4), and after the last one, from a short pause, the
// first again. A worker thread serves the socket and sleeps while there is nothing to
// do; onReceive, onConnect and onClose run on it with the lock held, and none of them
// starts once the destructor has begun. The connection ends for good when the partner
// closes it, a socket error breaks it, or the worker cannot go on (a failed wait, an
// exception out of a callback; the reason goes to standard error): onClose, and from
// then on Send and Receive refuse. Calling never ends it: a failed attempt of any kind
// is followed by the next.
class Client : public IPeer {
public:
    // Any callback may be null; onConnect is given here so that a call answered at once
    // is not missed. Throws NetworkError when the host cannot be resolved or none of its
    // addresses can be called (the socket cannot be set up, or connect() fails otherwise
    // than for a partner that is not there: the error of the first address); a partner
    // that refuses or cannot be reached is not an error, it is called again until it
    // answers. onCallFailed hears the system's error of each such failed attempt, on the
    // worker (or, for an attempt that fails at once, in the constructor).
    using CallFailedCallback = std::function<void(int error)>;
    Client(BufferCallback onReceive, NoticeCallback onClose, const std::string& host,
           NoticeCallback onConnect = nullptr, CallFailedCallback onCallFailed = nullptr);
    // Stops the worker and closes the socket without calling onClose. Must not run on the
    // worker thread (from a callback).
    ~Client() override;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Both refuse the Buffer when it is empty or the connection has ended.
    bool Send(Buffer buffer) override;
    bool Receive(Buffer buffer) override;

    // Waits without limit until the send queue has run empty (true) or abortWait is set
    // (false); abortWait is reset either way.
    bool WaitAllSent();
    bool Flush(std::chrono::milliseconds limit) override;
    std::vector<IpAddress> CalledAddresses() const override;

private:
    EventGroup events;

public:
    // Set when the send queue has just run empty; releases one waiter.
    Event allSent{events, Event::ResetMode::automatic};
    // Set when the connection is up; releases one waiter.
    Event connectedEvent{events, Event::ResetMode::automatic};
    // Set from outside to release a thread waiting on connectedEvent or allSent; each
    // such waiter resets it after its wait.
    Event abortWait{events, Event::ResetMode::automatic};

private:
    static constexpr std::chrono::milliseconds retryPause{100};

    // Under the lock: refuses the Buffer or queues it and wakes the worker.
    bool Queue(Buffer buffer, std::deque<Buffer> Channel::*queue, SocketSet& set, Event& pending);
    // Calls the addresses from target on until an attempt is under way or connected;
    // when none is, the round ends and the next starts from the first address after
    // retryPause. When no address could be called at all, returns the first one's error.
    std::optional<NetworkError> CallRemainingAddresses();
    // One attempt on target: true when under way or connected, false when the partner
    // is not there; throws NetworkError when it cannot be made.
    bool StartConnect();
    void ReportFailedCall(int error);
    void CloseAttempt();
    void AttemptFailed();
    void CompleteConnection();
    void Work();
    bool WaitForWork();
    std::chrono::milliseconds WaitLimit() const;
    // False when the connection has ended.
    bool Serve(const Readiness& ready);
    bool ServeSocket(const Readiness& ready);
    void ServeConnectAttempt(const Readiness& ready);
    void EndConnection();

    Channel channel;
    // The attempt's local end, for a Server of this process that it reaches.
    OwnCall ownCall;
    std::recursive_mutex lock;
    std::condition_variable_any sendDrained;  // the send queue ran empty, or the connection ended
    Event receivePending{events, Event::ResetMode::manual};
    // Also set while a connection attempt is under way, so that the worker completes it.
    Event writeWanted{events, Event::ResetMode::manual};
    Event stopEvent{events, Event::ResetMode::manual};
    AddressList addresses;
    // The address of the attempt under way or of the next one.
    const addrinfo* target;
    SocketSet readSet;
    SocketSet writeSet;
    SocketSet exceptSet;
    CallFailedCallback onCallFailed;
    bool connected = false;
    // When the next connection attempt is due after a failed one.
    std::optional<std::chrono::steady_clock::time_point> nextAttempt;
    bool running = true;
    Waker waker;
    std::thread worker;
};

} // namespace vorn::net
