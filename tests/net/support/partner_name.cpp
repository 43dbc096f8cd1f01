// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/net/support/partner_name.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace quillet::testing {

bool GivePartnerNameItsAddresses()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // What is mounted from here on must stay in this namespace, never reach the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;

    std::ifstream original("/etc/hosts");
    std::string hosts((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    hosts += std::string("\n::1 ") + partnerName + "\n127.0.0.1 " + partnerName + "\n";
    char path[] = "/tmp/quillet-hosts-XXXXXX";
    const int file = ::mkstemp(path);
    if (file < 0)
        return false;
    const bool written = ::write(file, hosts.data(), hosts.size()) == static_cast<ssize_t>(hosts.size());
    ::close(file);
    const bool mounted = written && ::mount(path, "/etc/hosts", nullptr, MS_BIND, nullptr) == 0;
    ::unlink(path);
    return mounted;
}

} // namespace quillet::testing
