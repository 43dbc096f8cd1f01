// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies that find each other on the local network: two namespaces joined by a
// veth pair, each with a system bus and an Avahi daemon of its own; the far one
// announces through avahi-publish or its static services, and browses with
// avahi-browse.
#include "netgame/network_partner.h"
#include "netgame/partner_finder.h"
#include "tests/netgame/support/avahi_daemons.h"
#include "tests/netgame/support/far_namespace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using quillet::testing::AvahiDaemons;
using quillet::testing::Child;
using quillet::testing::ChildOutput;
using quillet::testing::FarNamespace;

// Two hundred announcements take a few seconds; on a machine busy with the
// other tests, several times that.
constexpr auto patience = 60s;

// What the finder has told, as the dialog's list would hold it: key to news.
class Listing {
public:
    std::function<void()> notifier()
    {
        return [this] {
            std::lock_guard lock(mutex_);
            ++notices_;
            changed_.notify_all();
        };
    }
    // Waits until the listing, kept up from the finder's news, satisfies done.
    bool waitUntil(PartnerFinder& finder, const std::function<bool(const std::map<std::string, PartnerNews>&)>& done)
    {
        const auto until = std::chrono::steady_clock::now() + patience;
        for (;;) {
            for (PartnerNews& news : finder.takeNews()) {
                if (news.kind == PartnerNews::Kind::gone) listed.erase(news.key);
                else listed[news.key] = news;
                everFound.push_back(news);
            }
            if (done(listed)) return true;
            std::unique_lock lock(mutex_);
            const int seen = notices_;
            if (!changed_.wait_until(lock, until, [&] { return notices_ != seen; })) return done(listed);
        }
    }
    std::map<std::string, PartnerNews> listed;
    std::vector<PartnerNews> everFound;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int notices_ = 0;
};

const PartnerNews* listedAt(const std::map<std::string, PartnerNews>& listed, const std::string& address)
{
    for (const auto& [key, news] : listed)
        if (news.address == address) return &news;
    return nullptr;
}

// avahi-browse -p: whether it comes to a line with this beginning.
bool printsLineStartingWith(Child& browser, const std::string& beginning)
{
    return browser.readsLineStartingWith(beginning, patience);
}

struct NetworkPartners : testing::Test {
    FarNamespace far;
    std::optional<AvahiDaemons> near, farDaemons;
    Listing listing;

    // The far daemon with these static services and host names.
    void startDaemons(const std::string& services = "", const std::string& hosts = "")
    {
        if (!far.ready()) GTEST_SKIP() << far.failure();
        const std::string here = "/tmp/quillet-avahi-" + std::to_string(::getpid());
        near.emplace(here + "-near", "near", "qnear");
        if (!near->ready()) GTEST_SKIP() << near->failure();
        far.start([&] { farDaemons.emplace(here + "-far", "far", "qfar", services, hosts); });
        far.join();
        ASSERT_TRUE(farDaemons->ready()) << farDaemons->failure();
        // Our copy's bus; the far side's programs are given theirs.
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", near->busAddress().c_str(), 1);
    }
    // A program of the far side's, started on the far thread.
    std::unique_ptr<Child> onFarSide(std::vector<std::string> argv)
    {
        std::unique_ptr<Child> child;
        far.start([&] {
            child = std::make_unique<Child>(std::move(argv),
                                            std::vector<std::string>{"DBUS_SYSTEM_BUS_ADDRESS=" + farDaemons->busAddress()},
                                            nullptr, ChildOutput::captured);
        });
        far.join();
        return child;
    }
};

TEST_F(NetworkPartners, TwoCopiesFindEachOtherFollowTheirComingAndGoingAndNeitherListsItself)
{
    startDaemons();
    if (IsSkipped() || HasFatalFailure()) return;
    auto finder = std::make_unique<PartnerFinder>(std::vector<std::string>{FarNamespace::nearAddress}, listing.notifier());
    std::unique_ptr<Child> farCopy = onFarSide({"avahi-publish", "-s", "far copy", partnerServiceType, "6881"});
    ASSERT_TRUE(listing.waitUntil(*finder, [](const auto& listed) { return listedAt(listed, FarNamespace::farAddress); }))
        << "the far copy is found";
    EXPECT_EQ(listedAt(listing.listed, FarNamespace::farAddress)->name, "far copy");

    // The far side sees our announcement, under our computer's name, at our address.
    std::unique_ptr<Child> browser = onFarSide({"avahi-browse", "-rp", partnerServiceType});
    EXPECT_TRUE(printsLineStartingWith(*browser, "=;qfar;IPv4;near;_quillet._tcp;local;near.local;10.66.0.1;6881;"))
        << "our copy is announced";

    farCopy->end();
    EXPECT_TRUE(listing.waitUntil(*finder, [](const auto& listed) { return listed.empty(); })) << "a copy gone is gone";
    for (const PartnerNews& news : listing.everFound)
        EXPECT_NE(news.address, FarNamespace::nearAddress) << "our own announcement, listed";

    // The announcement ends with the finder.
    finder.reset();
    EXPECT_TRUE(printsLineStartingWith(*browser, "-;qfar;IPv4;near;_quillet._tcp;local")) << "our announcement is withdrawn";
}

// Another program of this computer announces our type under the computer's name
// on another port: our copy takes Avahi's next name, as after a collision on the
// network. (Our own announcement of a dialog closed a moment ago, which its
// teardown may still be withdrawing, is no collision: the daemon shares
// identical records, and withdraws nothing that another entry still announces.)
TEST_F(NetworkPartners, ANameTakenOnThisComputerIsAnnouncedUnderTheNextOne)
{
    startDaemons();
    if (IsSkipped() || HasFatalFailure()) return;
    Child taken({"avahi-publish", "-s", "near", partnerServiceType, "6882"},
                {"DBUS_SYSTEM_BUS_ADDRESS=" + near->busAddress()}, nullptr, ChildOutput::captured);
    std::unique_ptr<Child> browser = onFarSide({"avahi-browse", "-rp", partnerServiceType});
    ASSERT_TRUE(printsLineStartingWith(*browser, "=;qfar;IPv4;near;_quillet._tcp;local;near.local;10.66.0.1;6882;"))
        << "the name is taken";
    PartnerFinder finder({FarNamespace::nearAddress}, listing.notifier());
    EXPECT_TRUE(printsLineStartingWith(*browser, "=;qfar;IPv4;near\\032\\0352;_quillet._tcp;local;near.local;10.66.0.1;6881;"))
        << "our copy is announced under the next name";
}

// The far side announces copies in the hundreds, and some that must not be
// offered or shown as they are.
TEST_F(NetworkPartners, HostileAnnouncementsAreCheckedAndHundredsAreTaken)
{
    constexpr int copies = 200;
    const std::string folder = std::filesystem::temp_directory_path() / ("quillet-hostile-" + std::to_string(::getpid()));
    std::filesystem::create_directory(folder);
    const auto announce = [&](const std::string& file, const std::string& name, int port, const std::string& host = "") {
        std::ofstream(folder + "/" + file + ".service")
            << "<?xml version=\"1.0\" standalone='no'?>\n<service-group><name>" << name
            << "</name><service><type>_quillet._tcp</type><port>" << port << "</port>"
            << (host.empty() ? "" : "<host-name>" + host + "</host-name>") << "</service></service-group>\n";
    };
    for (int i = 0; i < copies; ++i) announce("copy" + std::to_string(i), "copy " + std::to_string(i), 6881);
    announce("port", "wrong port", 22);
    announce("mirror", "mirror", 6881, "mirror.local");  // at our own address
    announce("long", std::string(63, 'x'), 6881);
    announce("turned", "abc&#x202E;gpj.exe", 6881);
    const std::string hosts = folder + "/hosts";
    std::ofstream(hosts) << FarNamespace::nearAddress << " mirror.local\n";
    startDaemons(folder, hosts);
    if (IsSkipped() || HasFatalFailure()) return;
    std::unique_ptr<Child> escape = onFarSide({"avahi-publish", "-s", "\x1b[2Jevil\ttab", partnerServiceType, "6881"});

    PartnerFinder finder({FarNamespace::nearAddress}, listing.notifier());
    const std::size_t offered = copies + 3;  // the long name, the turned text, the escape
    EXPECT_TRUE(listing.waitUntil(finder, [&](const auto& listed) { return listed.size() >= offered; }))
        << listing.listed.size() << " found, the first " << (listing.listed.empty() ? "" : listing.listed.begin()->first);
    std::map<std::string, int> names;
    for (const auto& [key, news] : listing.listed) {
        EXPECT_EQ(news.address, FarNamespace::farAddress) << news.name;
        ++names[news.name];
    }
    EXPECT_EQ(listing.listed.size(), offered) << "the wrong port or our own address offered";
    EXPECT_EQ(names.count("wrong port"), 0u);
    EXPECT_EQ(names.count("mirror"), 0u);
    std::string cut(shownNameLimit, 'x');
    cut += "\u2026";
    EXPECT_EQ(names.count(cut), 1u) << "cut";
    EXPECT_EQ(names.count("abc\uFFFDgpj.exe"), 1u) << "direction turned";
    EXPECT_EQ(names.count("\uFFFD[2Jevil\uFFFDtab"), 1u) << "control characters";
    for (int i = 0; i < copies; ++i) EXPECT_EQ(names.count("copy " + std::to_string(i)), 1u) << i;
    std::filesystem::remove_all(folder);
}

} // namespace
