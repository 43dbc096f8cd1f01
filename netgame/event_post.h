// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/game_loop.h"

#include <functional>
#include <mutex>
#include <utility>

// Hands events from other threads (connection workers, a search's own thread) to
// the game's loop until it is closed. Those threads hold a share of it, so that a
// thread that comes back after its owner has gone finds it closed and hands over
// nothing.
class EventPost {
public:
    explicit EventPost(GameLoop& loop) : loop_(&loop) {}

    // Any thread; false once closed.
    bool post(std::function<void()> task)
    {
        std::lock_guard lock(mutex_);
        if (!loop_) return false;
        loop_->post(std::move(task));
        return true;
    }
    void close()
    {
        std::lock_guard lock(mutex_);
        loop_ = nullptr;
    }

private:
    std::mutex mutex_;
    GameLoop* loop_;
};
