// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/event.h"

#include <cassert>

namespace vorn::net {

// Notifies under the lock: a released waiter may destroy the group as soon as it runs.
void Event::Set()
{
    std::lock_guard guard(group.mutex);
    set = true;
    // All waiters are woken because threads waiting on different events share the group's one
    // condition variable: notify_one could pick a thread whose own events are still unset, and the
    // right one would sleep on.
    group.changed.notify_all();
}

void Event::Reset()
{
    std::lock_guard guard(group.mutex);
    set = false;
}

void Event::Wait()
{
    WaitForAny({this});
}

bool Event::WaitFor(std::chrono::milliseconds timeout)
{
    return WaitForAny({this}, timeout).has_value();
}

std::optional<std::size_t> WaitForAny(std::initializer_list<Event*> events,
                                      std::optional<std::chrono::milliseconds> timeout)
{
    assert(events.size() > 0);
    EventGroup& group = (*events.begin())->group;
    std::optional<std::size_t> winner;
    // Runs with the group's mutex held, so finding a set event and resetting an automatic one is a
    // single step, and two waiters cannot both take one Set(). The order of the list is its
    // priority: when events 0 and 1 are both set, 0 is returned and 1 stays set for a later wait.
    const auto findWinner = [&] {
        std::size_t position = 0;
        for (Event* event : events) {
            assert(&event->group == &group);
            if (event->set) {
                winner = position;
                if (event->mode == Event::ResetMode::automatic)
                    event->set = false;
                return true;
            }
            ++position;
        }
        return false;
    };

    std::unique_lock guard(group.mutex);
    if (timeout)
        group.changed.wait_for(guard, *timeout, findWinner);
    else
        group.changed.wait(guard, findWinner);
    return winner;
}

} // namespace vorn::net
