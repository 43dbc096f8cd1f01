// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/net/support/callbacks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

namespace quillet::testing {

// Keeps the record against which tests compare a transport's behaviour. The callbacks lock one
// mutex, store what they got and end in Recorded(), which wakes the waiting methods; those block
// the test thread until a count is reached or patience runs out. The getters return copies, so a
// test can inspect them without the lock.
Bytes BytesOf(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

void Calls::Reset()
{
    std::lock_guard guard(mutex);
    received.clear();
    closes = 0;
    connects = 0;
    destroying = false;
    lateCalls = 0;
    peer = nullptr;
}

void Calls::OnReceive(vorn::net::Buffer buffer)
{
    std::lock_guard guard(mutex);
    received.emplace_back(buffer.Bytes().begin(), buffer.Bytes().end());
    Recorded();
}

void Calls::OnClose()
{
    std::lock_guard guard(mutex);
    ++closes;
    Recorded();
}

void Calls::OnConnect()
{
    std::lock_guard guard(mutex);
    ++connects;
    Recorded();
}

void Calls::Recorded()
{
    // After MarkDestroying() a call is counted both here and in its usual place.
    if (destroying)
        ++lateCalls;
    changed.notify_all();
}

void Calls::MarkDestroying()
{
    std::lock_guard guard(mutex);
    destroying = true;
}

int Calls::LateCalls()
{
    std::lock_guard guard(mutex);
    return lateCalls;
}

std::vector<Bytes> Calls::Received()
{
    std::lock_guard guard(mutex);
    return received;
}

int Calls::Closes()
{
    std::lock_guard guard(mutex);
    return closes;
}

int Calls::Connects()
{
    std::lock_guard guard(mutex);
    return connects;
}

template <typename Condition>
bool Calls::WaitFor(Condition condition)
{
    std::unique_lock guard(mutex);
    // The condition is tested before the first sleep, so calls recorded earlier count too; on
    // timeout the result is its last value.
    return changed.wait_for(guard, patience, condition);
}

bool Calls::WaitForReceived(std::size_t count)
{
    return WaitFor([count] { return received.size() >= count; });
}

bool Calls::WaitForCloses(int count)
{
    return WaitFor([count] { return closes >= count; });
}

bool Calls::WaitForConnects(int count)
{
    return WaitFor([count] { return connects >= count; });
}

void ExpectFinishesPromptly(const char* what, const std::function<void()>& work)
{
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread runner([&] {
        work();
        finished.set_value();
    });
    if (done.wait_for(patience) != std::future_status::ready) {
        std::fprintf(stderr, "FAILED: %s did not finish within %lld s\n", what,
                     static_cast<long long>(patience.count()));
        // The runner still uses this function's locals and cannot be stopped, so returning is
        // impossible; _Exit ends the process without running destructors.
        std::_Exit(1);
    }
    runner.join();
}

} // namespace quillet::testing
