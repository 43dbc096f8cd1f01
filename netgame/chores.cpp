// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/chores.h"

// thread_ is declared last, so the mutex, the queue and the flags exist before run() uses them.
Chores::Chores() : thread_([this] { run(); }) {}

Chores::~Chores() { finish(); }

void Chores::finish()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    // A second finish(), such as the destructor's, finds nothing to join.
    if (thread_.joinable()) thread_.join();
}

void Chores::post(std::function<void()> chore)
{
    {
        std::unique_lock lock(mutex_);
        if (!ending_) {
            chores_.push_back(std::move(chore));
            lock.unlock();
            changed_.notify_all();
            return;
        }
    }
    // The thread may be gone by now. The lock is released, so the chore can itself post.
    chore();
}

void Chores::dispose(std::shared_ptr<void> doomed)
{
    if (doomed) post([doomed = std::move(doomed)]() mutable { doomed.reset(); });
}

void Chores::flush()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return chores_.empty() && !busy_; });
}

void Chores::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !chores_.empty(); });
        // Reached with an empty queue only when ending; chores left at the end are done first.
        if (chores_.empty()) return;
        std::function<void()> chore = std::move(chores_.front());
        chores_.pop_front();
        busy_ = true;
        lock.unlock();
        chore();
        // Frees the chore's captures while unlocked and still busy, so flush() waits for their
        // destructors too.
        chore = nullptr;
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
