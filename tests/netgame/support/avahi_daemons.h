// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tests/support/child_process.h"

#include <string>

namespace quillet::testing {

// A system bus and an Avahi daemon of the test's own (avahi_daemons.sh), in the
// network namespace of the thread that makes it and a mount namespace of their
// own, on one interface. The daemon publishes servicesFile's static services
// and hostsFile's names when they are given. Ended with the object. The bus's
// socket is in folder (made and removed here): a process's D-Bus library keeps
// the first system bus address it reads, so the daemons that a process's own
// copy talks to keep one folder from test to test.
class AvahiDaemons {
public:
    AvahiDaemons(const std::string& folder, const std::string& hostName, const std::string& interface,
                 const std::string& servicesFolder = "", const std::string& hostsFile = "");
    ~AvahiDaemons();
    AvahiDaemons(const AvahiDaemons&) = delete;
    AvahiDaemons& operator=(const AvahiDaemons&) = delete;

    // False (with the reason) where they could not be started.
    bool ready() const { return ready_; }
    const std::string& failure() const { return failure_; }
    // For DBUS_SYSTEM_BUS_ADDRESS.
    std::string busAddress() const { return "unix:path=" + dir_ + "/bus"; }
    // A file in a folder of the daemons' own.
    std::string file(const std::string& name) const { return dir_ + "/" + name; }
    // The Avahi daemon stopped (SIGSTOP) and continued: it hangs in between, and
    // what is asked of it on the bus waits. Continued at the end in any case.
    void hang();
    void answerAgain();

private:
    std::string dir_;
    Child child_;
    bool ready_ = false;
    bool hung_ = false;
    std::string failure_;
};

} // namespace quillet::testing
