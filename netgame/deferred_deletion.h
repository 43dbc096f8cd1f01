#pragma once
#include "net/peer.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Deletes transport objects on a thread of its own. A worker that gives up the
// other connection of a partner search must not delete it itself: the deletion
// waits for that connection's worker, which may be waiting for the lock the
// first worker holds while its callback runs.
class DeferredDeletion {
public:
    DeferredDeletion();
    // Deletes what is still handed over, then ends its thread.
    ~DeferredDeletion();
    DeferredDeletion(const DeferredDeletion&) = delete;
    DeferredDeletion& operator=(const DeferredDeletion&) = delete;

    void hand(std::shared_ptr<vorn::net::IPeer> doomed);
    // Waits until everything handed over so far is deleted.
    void flush();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<vorn::net::IPeer>> doomed_;
    bool deleting_ = false;
    bool ending_ = false;
    std::thread thread_;
};
