// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's thread of a test of the partner game: the tasks posted to it run
// in order on a thread of its own, so that the test's thread may meanwhile play
// the partner on blocking sockets. The test's calls of the game run there too.
#include "game/game_loop.h"
#include "netgame/partner_game.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace partner_game_testing {

// The thread starts with the first task, so that it, and the search threads it
// starts, see what the test set up before (a resolver of its own in a mount
// namespace of the test's thread).
class GameThread : public GameLoop {
public:
    GameThread() = default;
    ~GameThread() override { stop(); }
    GameThread(const GameThread&) = delete;
    GameThread& operator=(const GameThread&) = delete;

    void post(std::function<void()> task) override
    {
        {
            std::lock_guard lock(mutex_);
            if (ended_) return;
            tasks_.push_back(std::move(task));
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        changed_.notify_all();
    }
    // Pauses are not waited.
    void after(std::chrono::milliseconds, std::function<void()> task) override { post(std::move(task)); }

    // Runs f there after what was posted before, and waits for it (up to a
    // minute: a search under a sanitizer is slow); throws when it does not end.
    template <typename F> auto call(F f) -> decltype(f())
    {
        auto task = std::make_shared<std::packaged_task<decltype(f())()>>(std::move(f));
        auto result = task->get_future();
        post([task] { (*task)(); });
        if (result.wait_for(std::chrono::minutes(1)) != std::future_status::ready)
            throw std::runtime_error("the game's thread is stuck");
        return result.get();
    }
    // What waits is dropped, as a loop that has ended drops it.
    void stop()
    {
        {
            std::lock_guard lock(mutex_);
            if (ended_) return;
            ended_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return ended_ || !tasks_.empty(); });
            if (ended_) break;
            std::function<void()> next = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            next();
            next = nullptr;
            lock.lock();
        }
        std::deque<std::function<void()>> dropped = std::move(tasks_);
        lock.unlock();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool ended_ = false;
    std::thread thread_;
};

// A PartnerGame on a game's thread of its own, as the test calls it: each call
// runs there and is waited for. It is the session's PartnerLink in the test.
class ThreadedPartnerGame : public PartnerLink {
public:
    template <typename... Rest>
    explicit ThreadedPartnerGame(PartnerGameListener& listener, Rest&&... rest)
        : game_(thread_, listener, std::forward<Rest>(rest)...)
    {
    }
    ~ThreadedPartnerGame() override
    {
        ShutDown();
        thread_.stop();
    }

    template <typename F> auto on(F f) -> decltype(f()) { return thread_.call(std::move(f)); }

    bool StartPartnerSearch(const std::string& address, PartnerSearchListener& dialog)
    {
        return on([&] { return game_.StartPartnerSearch(address, dialog); });
    }
    void StartTeardown() { on([&] { game_.StartTeardown(); }); }
    bool BeginPartnerGame() { return on([&] { return game_.BeginPartnerGame(); }); }
    void ShutDown() { on([&] { game_.ShutDown(); }); }
    void forgetDialog() { on([&] { game_.forgetDialog(); }); }
    void cancel() { on([&] { game_.cancel(); }); }
    // Every event handed over so far has been taken.
    void sync() { on([] {}); }

    void send(const Answer& answer) override { on([&] { game_.send(answer); }); }
    void partnerFault(const std::string& reason) override { on([&] { game_.partnerFault(reason); }); }

    GameThread& thread() { return thread_; }

private:

    GameThread thread_;
    PartnerGame game_;
};

} // namespace partner_game_testing
