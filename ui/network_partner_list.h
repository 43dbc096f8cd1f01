// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/partner_finder.h"
#include "platform/commands.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Chores;
class Dialog;

// The connect dialog's list of the copies found on the local network: while it
// lives, this copy is announced and the list follows the others as they come
// and go. Choosing one puts its address into the partner field; a double-click
// or Enter on it also calls connect. Where Avahi cannot be used, the heading
// says so once and the list stays empty. The finder's end, which may wait for
// the daemon, goes to teardowns: the dialog closes at once.
class NetworkPartnerList {
public:
    NetworkPartnerList(Dialog& dialog, Chores& teardowns, std::vector<std::string> ownAddresses,
                       std::function<void()> connect);
    ~NetworkPartnerList();
    NetworkPartnerList(const NetworkPartnerList&) = delete;
    NetworkPartnerList& operator=(const NetworkPartnerList&) = delete;
    // GUI thread, on commandNetworkNews.
    void showNews();

    // The most copies listed at once.
    static constexpr int listedLimit = 100;

private:
    Dialog& dialog_;
    Chores& teardowns_;
    std::shared_ptr<PartnerFinder> finder_;
};
