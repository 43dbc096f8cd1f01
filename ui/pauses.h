// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <chrono>
#include <cstdint>
#include <mutex>

// The length of the pauses that pace the game on the screen, which the window's
// timers wait. Once stopped (the window is going away) every pause is none, so
// that nothing waits on a presentation delay while the program shuts down.
// Every pause lasts its length times the pace in percent: 100 as the game is
// meant to be watched, less to watch self-play go by quickly (and for tests that
// need the pauses but not their length).
class Pauses {
public:
    explicit Pauses(std::int32_t pacePercent = 100) : pacePercent_(pacePercent) {}

    // How long a pause of duration lasts now: none once stopped.
    std::chrono::milliseconds lengthOf(std::chrono::milliseconds duration)
    {
        std::lock_guard lock(mutex_);
        return stopped_ ? std::chrono::milliseconds{0} : duration * pacePercent_ / 100;
    }
    void stop()
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }

private:
    const std::int32_t pacePercent_;
    std::mutex mutex_;
    bool stopped_ = false;
};

// The pace the player asked for in QUILLET_PACE: a whole decimal number of percent
// from 0 to 1000; anything else (or nothing) is 100.
std::int32_t paceFromEnvironment();
