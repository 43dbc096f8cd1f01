// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/thread_count.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace quillet::testing {

// Threads are counted as the entries of /proc/self/task, where Linux lists one directory per
// thread, and threadsBeyond repeats that count every millisecond until the surplus is gone or a
// second has passed.
std::size_t threadCount(const std::string& endedId)
{
    std::size_t count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        if (task.path().filename() != endedId) ++count;
    return count;
}

long threadsBeyond(std::size_t before)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    long beyond;
    // Subtracting as signed values lets a drop from 5 threads to 4 give -1, which ends the loop,
    // instead of wrapping to a huge number.
    while ((beyond = static_cast<long>(threadCount()) - static_cast<long>(before)) > 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return beyond;
}

} // namespace quillet::testing
