/*
 * Releases shared peers one at a time, in the order given, on a background thread. hand() queues a
 * peer and run() takes it off, both under mutex_. One condition variable announces new work, the
 * end, and each finished release, which flush() waits for.
 */
#include "netgame/deferred_deletion.h"

DeferredDeletion::DeferredDeletion() : thread_([this] { run(); }) {}

DeferredDeletion::~DeferredDeletion()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DeferredDeletion::hand(std::shared_ptr<vorn::net::IPeer> doomed)
{
    if (!doomed) return;
    {
        std::lock_guard lock(mutex_);
        doomed_.push_back(std::move(doomed));
    }
    changed_.notify_all();
}

void DeferredDeletion::flush()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return doomed_.empty() && !deleting_; });
}

void DeferredDeletion::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !doomed_.empty(); });
        // Empty here means ending; peers still queued are released first.
        if (doomed_.empty()) return;
        std::shared_ptr<vorn::net::IPeer> next = std::move(doomed_.front());
        doomed_.pop_front();
        deleting_ = true;
        lock.unlock();
        // Done unlocked, so hand() never waits for a peer's destructor.
        next.reset();
        lock.lock();
        deleting_ = false;
        changed_.notify_all();
    }
}
