// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/local_resolv_conf.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace quillet::testing {

namespace {
// Swaps the name server settings by bind-mounting a temporary file over the real one, whose
// contents stay untouched. The steps taken are recorded in mounted_ and file_, so release() undoes
// just those.
constexpr const char* resolvConf = "/etc/resolv.conf";
} // namespace

bool LocalResolvConf::replace(const std::string& options, std::string& failure)
{
    const auto fail = [&](const std::string& what) {
        failure = what + ": " + std::strerror(errno);
        return false;
    };
    if (::unshare(CLONE_NEWNS) != 0) return fail("no mount namespace of our own");
    // Unsharing copies the mount tree but keeps shared propagation, so without this step the bind
    // mount below could spread to the original namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return fail("mounts not made private");
    char name[] = "/tmp/quillet-resolv-XXXXXX";
    const int file = ::mkstemp(name);
    if (file < 0) return fail("mkstemp");
    ::close(file);
    // Recorded before the mount is tried, so a failed mount still leaves release() a file to
    // delete.
    file_ = name;
    std::ofstream(file_) << "nameserver 127.0.0.1\noptions " << options << "\n";
    if (::mount(file_.c_str(), resolvConf, nullptr, MS_BIND, nullptr) != 0) return fail("resolv.conf not replaced");
    mounted_ = true;
    return true;
}

void LocalResolvConf::release()
{
    // The exchange makes a second call harmless, as when the destructor follows an explicit
    // release.
    if (std::exchange(mounted_, false)) ::umount(resolvConf);
    if (!file_.empty()) ::unlink(std::exchange(file_, "").c_str());
}

} // namespace quillet::testing
