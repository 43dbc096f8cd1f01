// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <chrono>
#include <functional>
#include <memory>

// The one thread that runs the game (the GUI thread), as the game's objects see
// it. Everything of the game happens in tasks on it; other threads only hand it
// tasks.
class GameLoop {
public:
    virtual ~GameLoop() = default;
    // Any thread: task runs on the game's thread, after every task posted before
    // it; never once the loop has ended.
    virtual void post(std::function<void()> task) = 0;
    // Game thread: task runs on the game's thread once duration has passed (at
    // the player's pace, see QUILLET_PACE); never once the loop has ended.
    virtual void after(std::chrono::milliseconds duration, std::function<void()> task) = 0;
};

// Lets an object's posted tasks, timers and the continuations of its questions
// outlive it harmlessly: a task made by guard() runs only while the object that
// owns the guard lives and has not called revoke() since. Made, run and revoked
// on the game's thread; the tasks may be handed over by any thread.
class TaskGuard {
public:
    template <typename F> auto guard(F task) const
    {
        return [alive = std::weak_ptr<const bool>(token_), task = std::move(task)](auto&&... arguments) mutable {
            if (alive.lock()) task(std::forward<decltype(arguments)>(arguments)...);
        };
    }
    // What was guarded before never runs.
    void revoke() { token_ = std::make_shared<const bool>(true); }

private:
    std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};
