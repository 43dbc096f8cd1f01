// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tests/netgame/support/local_resolv_conf.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quillet::testing {

// A name server that never answers: it listens on 127.0.0.1 port 53, UDP and TCP,
// reads every question and sends nothing back, and /etc/resolv.conf names it with a
// timeout far beyond any test's patience, so that a name looked up meanwhile keeps
// its thread in the resolver. The file is replaced in a mount namespace of the
// calling thread's own (made private first, so that nothing of it reaches the
// machine); threads started later by that thread see it too. Needs root and a
// network namespace of the test's own. Destroying it puts the file back and stops
// listening, after which the questions still waiting fail at once.
class SilentResolver {
public:
    SilentResolver();
    ~SilentResolver();
    SilentResolver(const SilentResolver&) = delete;
    SilentResolver& operator=(const SilentResolver&) = delete;

    // False (with the reason) where it cannot be set up here.
    bool ready() const { return ready_; }
    const std::string& failure() const { return failure_; }

    // Waits (within limit) until a question has come.
    bool waitForQuestion(std::chrono::milliseconds limit);
    // What the destructor does, at once: the file back, the server gone. On the
    // thread that made it.
    void release();

private:
    bool setUp();
    void serve();

    std::mutex mutex_;
    std::condition_variable asked_;
    int questions_ = 0;
    int udp_ = -1, tcp_ = -1, stop_ = -1;
    LocalResolvConf resolvConf_;
    bool ready_ = false;
    std::string failure_;
    std::thread thread_;
};

} // namespace quillet::testing
