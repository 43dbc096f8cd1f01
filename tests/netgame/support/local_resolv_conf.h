// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace quillet::testing {

// /etc/resolv.conf replaced by one that names a name server on 127.0.0.1 with the
// given options, in a mount namespace of the calling thread's own (made private
// first, so that nothing of it reaches the machine); threads started later by that
// thread see it too. Needs root. The file goes back when this is released or
// destroyed.
class LocalResolvConf {
public:
    LocalResolvConf() = default;
    ~LocalResolvConf() { release(); }
    LocalResolvConf(const LocalResolvConf&) = delete;
    LocalResolvConf& operator=(const LocalResolvConf&) = delete;

    // False, with the reason (and errno) in failure, where it cannot be done here.
    bool replace(const std::string& options, std::string& failure);
    // The file back, at once; on the thread that replaced it.
    void release();

private:
    bool mounted_ = false;
    std::string file_;
};

} // namespace quillet::testing
