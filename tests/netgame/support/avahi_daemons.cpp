// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/avahi_daemons.h"

#include <filesystem>

namespace quillet::testing {

namespace {

const std::string& made(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

AvahiDaemons::AvahiDaemons(const std::string& folder, const std::string& hostName, const std::string& interface,
                           const std::string& servicesFolder, const std::string& hostsFile)
    : dir_(made(folder)),
      child_({QUILLET_AVAHI_DAEMONS, dir_, hostName, interface, servicesFolder, hostsFile}, {}, nullptr,
             ChildOutput::captured)
{
    const auto line = child_.readLine(std::chrono::seconds(15));
    ready_ = line && *line == "ready";
    if (!ready_) failure_ = "no Avahi daemon of our own here (avahi-daemon, dbus and root are needed)";
}

AvahiDaemons::~AvahiDaemons()
{
    child_.end();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

} // namespace quillet::testing
