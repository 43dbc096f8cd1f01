// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/home_router.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

namespace quillet::testing {

namespace {

const std::string& made(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    return folder;
}

std::string freshFolder()
{
    static std::atomic<int> routers{0};
    return "/tmp/quillet-router-" + std::to_string(::getpid()) + "-" + std::to_string(++routers);
}

} // namespace

HomeRouter::HomeRouter(const Setup& setup)
    : dir_(made(freshFolder())),
      child_({QUILLET_HOME_ROUTER, dir_, setup.wan, setup.upnp, setup.natpmp, setup.extra}, {}, nullptr,
             ChildOutput::captured)
{
    // The daemon's lines before it is ready are dropped; STUN takes a second or so.
    for (;;) {
        const auto line = child_.readLine(std::chrono::seconds(20));
        if (!line) break;
        std::istringstream words(*line);
        std::string ready;
        int routerPid = 0, farPid = 0;
        if (words >> ready >> routerPid >> farPid && ready == "ready") {
            farPid_ = farPid;
            return;
        }
    }
    failure_ = "no router of our own here (root, iproute2, nftables and miniupnpd are needed)";
}

HomeRouter::~HomeRouter()
{
    child_.end();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void HomeRouter::onFarSide(const std::function<void()>& work) const
{
    std::thread far([&] {
        const int space = ::open(("/proc/" + std::to_string(farPid_) + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC);
        // Only this thread moves: the rest of the process stays at home.
        const bool moved = space >= 0 && ::setns(space, CLONE_NEWNET) == 0;
        if (space >= 0) ::close(space);
        if (moved) work();
    });
    far.join();
}

bool HomeRouter::logs(const std::string& beginning, std::chrono::milliseconds patience)
{
    // The daemon also logs on its own (its announcements every half minute), so
    // the wait is bounded as a whole, not line by line.
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0)) return false;
        const std::optional<std::string> line = child_.readLine(left);
        if (!line) return false;
        if (line->rfind(beginning, 0) == 0) return true;
    }
}

} // namespace quillet::testing
