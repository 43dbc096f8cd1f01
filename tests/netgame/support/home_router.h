// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tests/support/child_process.h"

#include <chrono>
#include <functional>
#include <string>

namespace quillet::testing {

// The test's network namespace as a computer at home (192.168.77.2), behind a
// router of the test's own that runs miniupnpd, with a far side on the router's
// WAN for the internet (home_router.sh, whose arguments the setup gives). Ended
// with the object, namespaces and all.
class HomeRouter {
public:
    struct Setup {
        std::string wan = "internet";  // internet, shared or private
        std::string upnp = "on";       // on or off
        std::string natpmp = "on";     // on, off or drop
        std::string extra = "none";    // none, taken or refused
    };
    // The router's WAN address and the far side's, on the internet.
    static constexpr const char* externalAddress = "198.51.100.1";
    static constexpr const char* farAddress = "198.51.100.2";

    explicit HomeRouter(const Setup& setup);
    ~HomeRouter();
    HomeRouter(const HomeRouter&) = delete;
    HomeRouter& operator=(const HomeRouter&) = delete;

    // False (with the reason) where it could not be made.
    bool ready() const { return farPid_ > 0; }
    const std::string& failure() const { return failure_; }

    // Runs work on a thread of the far side's network namespace, and waits for it.
    void onFarSide(const std::function<void()>& work) const;
    // Whether miniupnpd logs a line that begins with beginning within patience.
    bool logs(const std::string& beginning, std::chrono::milliseconds patience);

private:
    std::string dir_;
    Child child_;
    int farPid_ = 0;
    std::string failure_;
};

} // namespace quillet::testing
