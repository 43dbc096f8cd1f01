// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tests/netgame/support/local_resolv_conf.h"

#include <string>
#include <thread>

namespace quillet::testing {

// A name server of the test's own that knows no name: it listens on 127.0.0.1 port 53
// (UDP) and answers every question "no such name", and /etc/resolv.conf names it. The
// file is replaced in a mount namespace of the calling thread's own (made private
// first, so that nothing of it reaches the machine); threads started later by that
// thread see it too. Needs root and a network namespace of the test's own. Destroying
// it puts the file back and stops answering.
class NoSuchNameResolver {
public:
    NoSuchNameResolver();
    ~NoSuchNameResolver();
    NoSuchNameResolver(const NoSuchNameResolver&) = delete;
    NoSuchNameResolver& operator=(const NoSuchNameResolver&) = delete;

    // False (with the reason) where it cannot be set up here.
    bool ready() const { return ready_; }
    const std::string& failure() const { return failure_; }

private:
    bool setUp();
    void serve();

    int udp_ = -1, stop_ = -1;
    LocalResolvConf resolvConf_;
    bool ready_ = false;
    std::string failure_;
    std::thread thread_;
};

} // namespace quillet::testing
