// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/buffer.h"
#include "net/peer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace quillet::testing {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const char* text);

// How long a test waits for something that should happen at once. Only a fault
// reaches it.
inline constexpr std::chrono::seconds patience{5};

// The transport's callbacks are plain functions without context, so the tests record
// what the worker reports in one place that every fixture resets.
class Calls {
public:
    static void Reset();

    static void OnReceive(vorn::net::Buffer buffer);
    static void OnClose();
    static void OnConnect();

    // From now on, a recorded call counts as late: the object's destructor is about to
    // begin.
    static void MarkDestroying();
    static int LateCalls();

    static std::vector<Bytes> Received();
    static int Closes();
    static int Connects();

    // Each waits (at most patience) until that many calls have been recorded.
    static bool WaitForReceived(std::size_t count);
    static bool WaitForCloses(int count);
    static bool WaitForConnects(int count);

    // The object under test, for callbacks that call back into it.
    static inline std::atomic<vorn::net::IPeer*> peer = nullptr;

private:
    template <typename Condition>
    static bool WaitFor(Condition condition);
    // Under the mutex, for every recorded call.
    static void Recorded();

    static inline std::mutex mutex;
    static inline std::condition_variable changed;
    static inline std::vector<Bytes> received;
    static inline int closes = 0;
    static inline int connects = 0;
    static inline bool destroying = false;
    static inline int lateCalls = 0;
};

// Runs work on a thread of its own; when it has not finished within patience the whole
// test program fails at once, since a hung worker cannot be cleaned up.
void ExpectFinishesPromptly(const char* what, const std::function<void()>& work);

} // namespace quillet::testing
