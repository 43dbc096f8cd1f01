// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "fed_peer.h"
#include "netgame/partner_game.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace fuzz {

// Our call: every Buffer is out as soon as it is sent.
using FedCall = FedPeer<>;

// The partner game's connections without sockets: each one a search makes is
// handed to the target, which feeds it and calls its onConnect as the transport
// would.
class FedConnections {
public:
    // Told of each connection as it is made, before the search has it.
    std::function<void(FedPeer<>&)> onListen;
    std::function<void(FedCall&)> onCall;

    PartnerConnections connections()
    {
        return {
            [this](const std::string&, PeerCallbacks callbacks) {
                auto call = std::make_shared<FedCall>();
                given(*call, std::move(callbacks));
                if (onCall) onCall(*call);
                hand(calls_, call);
                return call;
            },
            [this](PeerCallbacks callbacks) {
                auto server = std::make_shared<FedPeer<>>();
                given(*server, std::move(callbacks));
                if (onListen) onListen(*server);
                hand(servers_, server);
                return std::shared_ptr<vorn::net::IPeer>(server);
            },
        };
    }

    // The next listening connection, and the call made before it when the search
    // calls too; a search that does not come to listen is a finding.
    std::shared_ptr<FedPeer<>> nextServer() { return take(servers_); }
    bool serverMade()
    {
        std::lock_guard lock(mutex_);
        return !servers_.empty();
    }
    std::shared_ptr<FedCall> nextCall() { return take(calls_); }

private:
    static void given(vorn::net::IPeer& peer, PeerCallbacks callbacks)
    {
        peer.onReceive = std::move(callbacks.onReceive);
        peer.onClose = std::move(callbacks.onClose);
        peer.onConnect = std::move(callbacks.onConnect);
    }
    template <class T>
    void hand(std::deque<std::shared_ptr<T>>& queue, std::shared_ptr<T> peer)
    {
        std::lock_guard lock(mutex_);
        queue.push_back(std::move(peer));
        made_.notify_all();
    }
    template <class T>
    std::shared_ptr<T> take(std::deque<std::shared_ptr<T>>& queue)
    {
        std::unique_lock lock(mutex_);
        require(made_.wait_for(lock, std::chrono::seconds(10), [&] { return !queue.empty(); }),
                "a search makes no connection");
        std::shared_ptr<T> peer = std::move(queue.front());
        queue.pop_front();
        return peer;
    }

    std::mutex mutex_;
    std::condition_variable made_;
    std::deque<std::shared_ptr<FedPeer<>>> servers_;
    std::deque<std::shared_ptr<FedCall>> calls_;
};

} // namespace fuzz
