// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class Window;

// The reveal of a new field: the window's picture shown tile by tile, in an
// order drawn from the GUI thread's generator, with a short pause after every
// hundred tiles; the tiles between two pauses reach the screen in one update.
// Each pause is a timer of the GUI thread, so the window goes on meanwhile (it
// paints, follows its size, takes a close), and the messages posted to it wait
// until the reveal is over. GUI thread only.
class FieldReveal {
public:
    // Runs then on the GUI thread once a pause of duration is over, and never
    // once the window is gone.
    using After = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    FieldReveal(Window& window, After after);

    // Shows the picture, then runs then, from the window's loop, once the last
    // tile is on the screen. A reveal asked for while one runs follows it.
    void start(std::function<void()> then);
    bool running() const { return running_; }
    // The window is going: the reveal ends where it is, and nothing of it or of
    // those waiting runs any more.
    void stop();

private:
    void begin();
    void showGroups();
    void finish();

    Window& window_;
    After after_;
    bool running_ = false;
    std::function<void()> then_;
    std::deque<std::function<void()>> waiting_;
    std::int32_t tile_ = 0;
    std::vector<std::int32_t> order_;
    std::size_t next_ = 0, groupStart_ = 0;
    std::vector<std::int32_t> group_;
    // Told to the timers, so that one of a reveal that was stopped does nothing.
    std::uint64_t serial_ = 0;
};
