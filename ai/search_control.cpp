// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/search_control.h"

#include <system_error>
#include <thread>
#include <vector>

namespace {

class ThreadPerHelper final : public SearchThreads {
public:
    void runBeside(std::size_t helpers, const std::function<void(std::size_t)>& job,
                   const std::function<void()>& own) override
    {
        std::vector<std::thread> threads;
        try {
            for (std::size_t h = 0; h < helpers; ++h) threads.emplace_back(job, h);
        } catch (const std::system_error&) {
            // The threads that did start, this one at least, do the missing ones' share.
        }
        own();
        for (std::thread& t : threads) t.join();
    }
};

} // namespace

const StopToken& neverStopped()
{
    static const StopToken token;
    return token;
}

SearchThreads& threadPerHelper()
{
    static ThreadPerHelper threads;
    return threads;
}
