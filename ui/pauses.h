#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

// The pauses that pace the game on the screen, on any thread. Once stopped (the
// window is going away) every pause, running or later, ends at once, so that
// nothing waits on a presentation delay while the program shuts down.
class Pauses {
public:
    void pause(std::chrono::milliseconds duration)
    {
        std::unique_lock lock(mutex_);
        stopRequested_.wait_for(lock, duration, [this] { return stopped_; });
    }
    void stop()
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        stopRequested_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable stopRequested_;
    bool stopped_ = false;
};
