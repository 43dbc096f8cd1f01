// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "fuzz_support.h"
#include "net/peer.h"
#include "netgame/wire.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace fuzz {

// A connection as the transport would serve it, without a socket: the bytes
// given to it wait, as in a socket, until a receive Buffer is queued, fill the
// queued Buffers in order however they are split, and each full Buffer goes to
// onReceive on the thread that feeds or pumps. No receive may be larger than a
// length word and the largest body. Base is IPeer or an interface built on it.
template <class Base = vorn::net::IPeer>
class FedPeer : public Base {
public:
    // Told of each Buffer sent (true) and each one filled (false), as it happens.
    std::function<void(bool sent, const vorn::net::Buffer&)> watch;

    bool Send(vorn::net::Buffer buffer) override
    {
        if (buffer.IsEmpty()) return false;
        if (watch) watch(true, buffer);
        return true;
    }
    bool Flush(std::chrono::milliseconds) override { return true; }
    bool Receive(vorn::net::Buffer buffer) override
    {
        if (buffer.IsEmpty()) return false;
        require(buffer.Count() <= wire::lengthWordSize + wire::largestAnswerBody, "a receive beyond the bound");
        std::lock_guard lock(mutex_);
        receives_.push_back({buffer, 0});
        return true;
    }
    // False when bytes wait that nothing reads.
    bool feed(std::span<const std::uint8_t> bytes)
    {
        unread_.insert(unread_.end(), bytes.begin(), bytes.end());
        pump();
        return unread_.empty();
    }
    // No byte given waits for a read.
    bool drained() const { return unread_.empty(); }
    // Fills what has been queued since from the bytes that wait; true when a
    // Buffer was filled.
    bool pump()
    {
        bool filled = false;
        while (!unread_.empty()) {
            std::optional<vorn::net::Buffer> full;
            {
                std::lock_guard lock(mutex_);
                if (receives_.empty()) break;
                Pending& next = receives_.front();
                const std::size_t n = std::min<std::size_t>(unread_.size(), next.buffer.Count() - next.filled);
                std::copy_n(unread_.begin(), n, next.buffer.Data() + next.filled);
                unread_.erase(unread_.begin(), unread_.begin() + static_cast<std::ptrdiff_t>(n));
                next.filled += n;
                if (next.filled == next.buffer.Count()) {
                    full = next.buffer;
                    receives_.pop_front();
                }
            }
            if (!full) continue;
            filled = true;
            if (watch) watch(false, *full);
            this->onReceive(*full);
        }
        return filled;
    }

private:
    struct Pending {
        vorn::net::Buffer buffer;
        std::size_t filled;
    };
    std::mutex mutex_;
    std::deque<Pending> receives_;
    std::deque<std::uint8_t> unread_;
};

} // namespace fuzz
