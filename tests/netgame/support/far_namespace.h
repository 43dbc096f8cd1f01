// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace quillet::testing {

// A second network namespace beside the test's own, joined to it by a veth pair,
// for a partner that must listen on the game port while the code under test
// listens on it too. Work handed to run() executes on a thread that lives in the
// far namespace, so the sockets it opens are there. The test's side is
// nearAddress, the far side farAddress; both namespaces are the test's own.
class FarNamespace {
public:
    static constexpr const char* nearAddress = "10.66.0.1";
    static constexpr const char* farAddress = "10.66.0.2";
    // The same link's IPv6 addresses, where the namespaces have IPv6.
    static constexpr const char* nearAddress6 = "fd66::1";
    static constexpr const char* farAddress6 = "fd66::2";

    FarNamespace();
    ~FarNamespace();
    FarNamespace(const FarNamespace&) = delete;
    FarNamespace& operator=(const FarNamespace&) = delete;

    // False (with the reason) where namespaces cannot be made here.
    bool ready() const { return ready_; }
    const std::string& failure() const { return failure_; }
    bool ipv6() const { return ipv6_; }

    // Starts work on the far thread; join() waits for it to end.
    void start(std::function<void()> work);
    void join();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_;
    bool working_ = false, ending_ = false, unshared_ = false;
    int tid_ = 0;
    bool ready_ = false;
    bool ipv6_ = false;
    std::string failure_;
    std::thread thread_;
};

} // namespace quillet::testing
