#pragma once
#include "fuzz_support.h"
#include "net/peer.h"
#include "netgame/wire.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace fuzz {

// A connection as the transport would serve it, without a socket: the bytes
// given to feed fill the queued receive Buffers in order, however they are
// split, and each full Buffer goes to onReceive on the feeding thread. What is
// sent is kept. No receive may be larger than a length word and the largest body.
class FedPeer : public vorn::net::IPeer {
public:
    bool Send(vorn::net::Buffer buffer) override
    {
        if (buffer.IsEmpty()) return false;
        std::lock_guard lock(mutex_);
        sent_.push_back(buffer);
        return true;
    }
    bool Flush(std::chrono::milliseconds) override { return true; }
    bool Receive(vorn::net::Buffer buffer) override
    {
        if (buffer.IsEmpty()) return false;
        require(buffer.Count() <= wire::lengthWordSize + wire::largestAnswerBody, "a receive beyond the bound");
        receives_.push_back({buffer, 0});
        return true;
    }
    // False when nothing is read any more.
    bool feed(std::span<const std::uint8_t> bytes)
    {
        while (!bytes.empty()) {
            if (receives_.empty()) return false;
            Pending& next = receives_.front();
            const std::size_t n = std::min<std::size_t>(bytes.size(), next.buffer.Count() - next.filled);
            std::copy_n(bytes.begin(), n, next.buffer.Data() + next.filled);
            next.filled += n;
            bytes = bytes.subspan(n);
            if (next.filled == next.buffer.Count()) {
                const vorn::net::Buffer full = next.buffer;
                receives_.pop_front();
                onReceive(full);
            }
        }
        return true;
    }
    std::vector<vorn::net::Buffer> takeSent()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(sent_, {});
    }

private:
    struct Pending {
        vorn::net::Buffer buffer;
        std::size_t filled;
    };
    std::deque<Pending> receives_;
    std::mutex mutex_;
    std::vector<vorn::net::Buffer> sent_;
};

} // namespace fuzz
