// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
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
//
// Announcements are resolved a few at a time, those never tried first; one whose
// resolve timed out (a busy network or daemon) is tried again for as long as it
// is announced.
class PartnerFinder {
public:
    PartnerFinder(std::vector<std::string> ownAddresses, std::function<void()> notify);
    // Withdraws the announcement and stops the thread: it waits for what Avahi's
    // thread is asking the daemon, which a daemon that hangs stretches to D-Bus's
    // reply timeout (25 s) a call, so the owner runs it on a thread that may wait.
    ~PartnerFinder();
    PartnerFinder(const PartnerFinder&) = delete;
    PartnerFinder& operator=(const PartnerFinder&) = delete;

    std::vector<PartnerNews> takeNews();
    // Any thread, before the destructor: nothing more is told, and nothing more is
    // asked of the daemon, so that the destructor waits only for the question in hand.
    void leave();

    // The most announcements looked at; more are not news.
    static constexpr std::size_t announcementLimit = 256;
    // The most resolves asked of the daemon at once.
    static constexpr int resolversAtOnce = 16;

private:
    struct Callbacks;
    friend struct Callbacks;
    // An announcement as the browser names it.
    struct Service {
        int interface;
        int protocol;
        std::string name, type, domain;
        std::string key() const;
    };

    void tell(PartnerNews news);
    void announce(AvahiClient* client);
    void takeNextName();
    void resolveNext(AvahiClient* client);

    const std::vector<std::string> ownAddresses_;
    const std::function<void()> notify_;
    std::mutex mutex_;
    std::vector<PartnerNews> news_;
    bool unavailable_ = false;
    std::atomic<bool> leaving_ = false;
    // Touched on Avahi's thread only, and by the destructor once it has stopped.
    AvahiThreadedPoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
    std::string serviceName_;
    std::size_t announcements_ = 0;
    std::set<std::string> announced_;        // the keys browsed and not gone since
    std::deque<Service> untried_, retries_;  // waiting to be resolved
    int resolving_ = 0;
    bool browsing_ = false;
};
