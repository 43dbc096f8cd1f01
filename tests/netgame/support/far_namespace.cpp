// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/far_namespace.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

namespace quillet::testing {

namespace {

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

} // namespace

FarNamespace::FarNamespace() : thread_([this] { serve(); })
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return unshared_; });
    if (tid_ == 0) return;
    const std::string tid = std::to_string(tid_);
    // Links of an earlier fixture in this namespace may not be gone yet.
    run("ip link del qnear");
    if (!run("ip link add qnear type veth peer name qfar netns " + tid) ||
        !run(std::string("ip addr add ") + nearAddress + "/24 dev qnear") || !run("ip link set qnear up")) {
        failure_ = "cannot make a veth pair into the far namespace";
        return;
    }
    // The far side is configured from the far thread, whose children share its namespace.
    work_ = [this] {
        if (!run("ip link set lo up") || !run(std::string("ip addr add ") + farAddress + "/24 dev qfar") ||
            !run("ip link set qfar up"))
            failure_ = "cannot configure the far namespace";
        // Without duplicate address detection the addresses are usable at once.
        ipv6_ = run(std::string("ip -6 addr add ") + farAddress6 + "/64 dev qfar nodad");
    };
    working_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !working_; });
    ready_ = failure_.empty();
    ipv6_ = ipv6_ && run(std::string("ip -6 addr add ") + nearAddress6 + "/64 dev qnear nodad");
}

FarNamespace::~FarNamespace()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
    run("ip link del qnear");
}

void FarNamespace::start(std::function<void()> work)
{
    std::lock_guard lock(mutex_);
    work_ = std::move(work);
    working_ = true;
    changed_.notify_all();
}

void FarNamespace::join()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !working_; });
}

void FarNamespace::serve()
{
    std::unique_lock lock(mutex_);
    // Only this thread moves: the rest of the process stays in the test's namespace.
    if (::unshare(CLONE_NEWNET) == 0) tid_ = static_cast<int>(::syscall(SYS_gettid));
    else failure_ = "no new network namespace here (not root?)";
    unshared_ = true;
    changed_.notify_all();
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || working_; });
        if (!working_) return;
        auto work = std::move(work_);
        lock.unlock();
        work();
        lock.lock();
        working_ = false;
        changed_.notify_all();
    }
}

} // namespace quillet::testing
