// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/game_loop.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace quillet::testing {

// A game's loop that the test (or fuzz target) runs on its own thread: the tasks
// that connections' events, chores and a search's thread post wait until it runs
// them. Pauses are not waited.
class TaskLoop : public GameLoop {
public:
    void post(std::function<void()> task) override
    {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        posted_.notify_all();
    }
    void after(std::chrono::milliseconds, std::function<void()> task) override { post(std::move(task)); }

    // Runs what waits, and what those tasks post; true when anything ran.
    bool runReady()
    {
        bool ran = false;
        while (runOne()) ran = true;
        return ran;
    }
    // Runs the next task, waiting for it (from another thread) up to ten seconds.
    bool runNext()
    {
        {
            std::unique_lock lock(mutex_);
            if (!posted_.wait_for(lock, std::chrono::seconds(10), [this] { return !tasks_.empty(); })) return false;
        }
        return runOne();
    }

private:
    bool runOne()
    {
        std::function<void()> next;
        {
            std::lock_guard lock(mutex_);
            if (tasks_.empty()) return false;
            next = std::move(tasks_.front());
            tasks_.pop_front();
        }
        next();
        return true;
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

} // namespace quillet::testing
