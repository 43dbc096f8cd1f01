// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <optional>

namespace vorn::net {

class Event;

// Waits until one of the events, all of one group, is set and returns the position of
// the first that is; that one is reset when it resets automatically, the others are left
// as they are. Without a timeout the wait has no limit; with one, nothing is returned
// when it passes first.
std::optional<std::size_t> WaitForAny(std::initializer_list<Event*> events,
                                      std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// The events that one thread may wait on together share a group.
class EventGroup {
private:
    friend class Event;
    friend std::optional<std::size_t> WaitForAny(std::initializer_list<Event*>,
                                                 std::optional<std::chrono::milliseconds>);
    std::mutex mutex;
    std::condition_variable changed;
};

// A flag that threads wait for. A manual-reset event stays set until Reset(); an
// automatic one releases a single waiter and is reset by that release. A set event that
// nobody waits for stays set until the next wait.
class Event {
public:
    enum class ResetMode { manual, automatic };

    // Created unset.
    Event(EventGroup& group, ResetMode mode) : group(group), mode(mode) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();
    // Waits without limit.
    void Wait();
    // False when the timeout passed first.
    bool WaitFor(std::chrono::milliseconds timeout);

private:
    friend std::optional<std::size_t> WaitForAny(std::initializer_list<Event*>,
                                                 std::optional<std::chrono::milliseconds>);
    EventGroup& group;
    const ResetMode mode;
    bool set = false;
};

} // namespace vorn::net
