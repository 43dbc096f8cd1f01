// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiThreadedPoll;

// DNS-SD's service type of the game, on the game port.
constexpr const char* partnerServiceType = "_quillet._tcp";

// What the finder has learnt since it was last asked.
struct PartnerNews {
    enum class Kind { found, gone, unavailable };
    Kind kind;
    std::string key;      // the announcement's identity: interface, protocol and name
    std::string name;     // as it may be shown (found)
    std::string address;  // numeric, to call (found)
    friend bool operator==(const PartnerNews&, const PartnerNews&) = default;
};

// Announces this copy on the local network through the Avahi daemon, under the
// computer's name (another name where that is taken), and browses for the other
// copies, for as long as it lives. Avahi works on a thread of its own: the
// constructor starts it and returns at once, and the news is collected there;
// notify is called on that thread whenever news arrives where there was none,
// and the owner takes it with takeNews(). Copies announced from this computer
// or at ownAddresses, on another port or at an address that cannot be called
// are never news. Without a daemon or a system bus, or when the daemon goes
// away, the news is one "unavailable", and nothing more comes.
class PartnerFinder {
public:
    PartnerFinder(std::vector<std::string> ownAddresses, std::function<void()> notify);
    // Withdraws the announcement and stops the thread.
    ~PartnerFinder();
    PartnerFinder(const PartnerFinder&) = delete;
    PartnerFinder& operator=(const PartnerFinder&) = delete;

    std::vector<PartnerNews> takeNews();

    // The most announcements looked at; more are not news.
    static constexpr std::size_t announcementLimit = 256;

private:
    struct Callbacks;
    friend struct Callbacks;

    void tell(PartnerNews news);
    void announce(AvahiClient* client);

    const std::vector<std::string> ownAddresses_;
    const std::function<void()> notify_;
    std::mutex mutex_;
    std::vector<PartnerNews> news_;
    bool unavailable_ = false;
    // Touched on Avahi's thread only, and by the destructor once it has stopped.
    AvahiThreadedPoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
    std::string serviceName_;
    std::size_t announcements_ = 0;
    std::map<std::string, int> resolveFailures_;
    bool browsing_ = false;
};
