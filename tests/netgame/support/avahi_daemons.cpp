// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/avahi_daemons.h"

#include <filesystem>
#include <fstream>

#include <signal.h>

namespace quillet::testing {

namespace {

// Hands its argument back so that the folder can be made while dir_ is initialised, before child_,
// declared after it, starts a program that uses it.
const std::string& made(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    return folder;
}

// A missing or unreadable pid file leaves pid at 0 and nothing is sent; kill() with 0 would signal
// the test's own process group.
void signal(const std::string& pidFile, int number)
{
    pid_t pid = 0;
    if (std::ifstream(pidFile) >> pid && pid > 0) ::kill(pid, number);
}

} // namespace

AvahiDaemons::AvahiDaemons(const std::string& folder, const std::string& hostName, const std::string& interface,
                           const std::string& servicesFolder, const std::string& hostsFile)
    : dir_(made(folder)),
      child_({QUILLET_AVAHI_DAEMONS, dir_, hostName, interface, servicesFolder, hostsFile}, {}, nullptr,
             ChildOutput::captured)
{
    // Waits up to 15 seconds for the first line; silence or any other text leaves ready() false.
    const auto line = child_.readLine(std::chrono::seconds(15));
    ready_ = line && *line == "ready";
    if (!ready_) failure_ = "no Avahi daemon of our own here (avahi-daemon, dbus and root are needed)";
}

AvahiDaemons::~AvahiDaemons()
{
    // A stopped daemon would not end.
    if (hung_) answerAgain();
    // The daemons end before their folder goes, and the error_code overload below keeps a failed
    // removal from throwing out of the destructor.
    child_.end();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

void AvahiDaemons::hang()
{
    signal(file("avahi.pid"), SIGSTOP);
    hung_ = true;
}

void AvahiDaemons::answerAgain()
{
    signal(file("avahi.pid"), SIGCONT);
    hung_ = false;
}

} // namespace quillet::testing
