#pragma once
#include "net/address_list.h"
#include "net/channel.h"
#include "net/event.h"
#include "net/network_services.h"
#include "net/peer.h"
#include "net/readiness.h"
#include "net/socket_set.h"
#include "net/waker.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vorn::net {

// Calls a partner on TCP port 6881 by host name or address text, keeps trying until the
// partner accepts, and then exchanges Buffers with it. A worker thread serves the socket
// and sleeps while there is nothing to do; onReceive, onConnect and onClose run on it
// with the lock held. The connection ends for good when the partner closes it or a
// socket error breaks it: onClose, and from then on Send and Receive refuse.
class Client : public IPeer, private NetworkServices {
public:
    // Any callback may be null; onConnect is given here so that a call answered at once
    // is not missed. Throws NetworkError when the host cannot be resolved or the socket
    // cannot be set up; a partner that refuses or cannot be reached is not an error, it
    // is called again until it answers.
    Client(BufferCallback onReceive, NoticeCallback onClose, const std::string& host,
           NoticeCallback onConnect = nullptr);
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
    void OpenSocket();
    void StartConnect();
    void ScheduleRetry();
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
    std::recursive_mutex lock;
    Event receivePending{events, Event::ResetMode::manual};
    // Also set while a connection attempt is under way, so that the worker completes it.
    Event writeWanted{events, Event::ResetMode::manual};
    Event stopEvent{events, Event::ResetMode::manual};
    AddressList addresses;
    SocketSet readSet;
    SocketSet writeSet;
    SocketSet exceptSet;
    bool connected = false;
    // When the next connection attempt is due after a failed one.
    std::optional<std::chrono::steady_clock::time_point> nextAttempt;
    bool running = true;
    Waker waker;
    std::thread worker;
};

} // namespace vorn::net
