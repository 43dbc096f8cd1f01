// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A thread for work that must not run where it arises, done in the order it is
// posted. The partner game has one for what its thread, the game's, may not
// wait for: deleting a connection it gives up (the deletion joins that
// connection's worker) and the waits of the handshake for bytes to go out. The
// main window has another for the connect dialog's partner finders, whose end may
// wait for a daemon that hangs.
class Chores {
public:
    Chores();
    // finish().
    ~Chores();
    Chores(const Chores&) = delete;
    Chores& operator=(const Chores&) = delete;

    void post(std::function<void()> chore);
    // Deletes what doomed holds there, unless another share keeps it.
    void dispose(std::shared_ptr<void> doomed);
    // Waits until everything posted so far is done.
    void flush();
    // Does what is still to do, then ends the thread. A chore posted after it runs at
    // once on the poster's thread.
    void finish();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> chores_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_;
};
