// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The router asked to forward the game's port, for real: the test's namespace is
// a computer at home behind a router of the test's own with miniupnpd, and a far
// side on the router's WAN calls the address the router gives.
#include "netgame/port_mapping.h"
#include "tests/netgame/support/home_router.h"
#include "tests/support/thread_count.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

void PrintTo(const PortMappingOutcome& outcome, std::ostream* out)
{
    *out << "{kind " << static_cast<int>(outcome.kind) << ", address \"" << outcome.externalAddress
         << "\", router's address " << static_cast<int>(outcome.routerAddress) << ", by "
         << (outcome.protocol == PortMappingOutcome::Protocol::upnp ? "UPnP" : "NAT-PMP") << "}";
}

namespace {

using namespace std::chrono_literals;
using quillet::testing::HomeRouter;
using Clock = std::chrono::steady_clock;
using Kind = PortMappingOutcome::Kind;
using Protocol = PortMappingOutcome::Protocol;
using RouterAddress = PortMappingOutcome::RouterAddress;

constexpr auto patience = 30s;
// Every attempt ends by its bounds: the search for an IGD (two device versions),
// then NAT-PMP. Beyond them, what a loaded machine adds.
constexpr auto attemptBound = 2 * PortMapping::upnpSearchTime + PortMapping::natpmpDeadline + 3s;
constexpr auto releaseBound = PortMapping::releaseDeadline + 2s;
constexpr std::uint16_t gamePort = 6881;

// The outcomes a mapping reports, in order, and when it asked to be renewed.
class Outcomes {
public:
    PortMapping::Report report()
    {
        return [this](const PortMappingOutcome& outcome, std::chrono::seconds renewIn) {
            std::lock_guard lock(mutex_);
            told_.push_back(outcome);
            renewIn_ = renewIn;
            changed_.notify_all();
        };
    }
    std::chrono::seconds renewIn()
    {
        std::lock_guard lock(mutex_);
        return renewIn_;
    }
    std::optional<PortMappingOutcome> next()
    {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, patience, [&] { return !told_.empty(); })) return std::nullopt;
        PortMappingOutcome outcome = told_.front();
        told_.pop_front();
        return outcome;
    }
    std::size_t waiting()
    {
        std::lock_guard lock(mutex_);
        return told_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PortMappingOutcome> told_;
    std::chrono::seconds renewIn_{0};
};

// Whether the mapping's worker ends within the bound once the mapping is gone.
bool endsInTime(std::unique_ptr<PortMapping> mapping)
{
    const std::shared_future<void> ended = mapping->ended();
    const Clock::time_point ending = Clock::now();
    mapping.reset();
    EXPECT_LT(Clock::now() - ending, 100ms) << "the owner waited for the deletion";
    return ended.wait_for(releaseBound) == std::future_status::ready;
}

struct Socket {
    int fd;
    explicit Socket(int fd) : fd(fd) {}
    ~Socket()
    {
        if (fd >= 0) ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
};

bool readable(int fd, std::chrono::milliseconds wait)
{
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, static_cast<int>(wait.count())) == 1;
}

sockaddr_in ipv4(const char* address, std::uint16_t port)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &where.sin_addr);
    return where;
}

// The game's port at home, taking one caller: its "ping" is answered "pong".
class HomeListener {
public:
    HomeListener() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const int on = 1;
        ::setsockopt(socket_.fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const sockaddr_in any = ipv4("0.0.0.0", gamePort);
        listening_ = ::bind(socket_.fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0 &&
                     ::listen(socket_.fd, 4) == 0;
    }
    bool listening() const { return listening_; }
    // The caller's address once it was served; empty when none came.
    std::string serveOne()
    {
        if (!readable(socket_.fd, patience)) return "";
        sockaddr_in caller{};
        socklen_t size = sizeof caller;
        const Socket call(::accept(socket_.fd, reinterpret_cast<sockaddr*>(&caller), &size));
        char ping[4];
        if (call.fd < 0 || !readable(call.fd, patience) || ::recv(call.fd, ping, sizeof ping, MSG_WAITALL) != 4 ||
            std::string(ping, 4) != "ping" || ::send(call.fd, "pong", 4, MSG_NOSIGNAL) != 4)
            return "";
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &caller.sin_addr, text, sizeof text);
        return text;
    }

private:
    Socket socket_;
    bool listening_ = false;
};

// A call from the far side to the game's port at address: 0 with the answer to
// "ping", or the connect's error.
struct FarCall {
    int error = ETIMEDOUT;
    std::string answer;
};

FarCall callFromFar(const HomeRouter& router, const char* address)
{
    FarCall call;
    router.onFarSide([&] {
        const Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        const sockaddr_in where = ipv4(address, gamePort);
        if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 && errno != EINPROGRESS) {
            call.error = errno;
            return;
        }
        pollfd ready{socket.fd, POLLOUT, 0};
        if (::poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(patience).count())) != 1) return;
        socklen_t size = sizeof call.error;
        ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &call.error, &size);
        if (call.error != 0 || ::send(socket.fd, "ping", 4, MSG_NOSIGNAL) != 4) return;
        char pong[4];
        if (readable(socket.fd, patience) && ::recv(socket.fd, pong, sizeof pong, MSG_WAITALL) == 4)
            call.answer.assign(pong, 4);
    });
    return call;
}

// The far side's call reaches the listener at home through the router, with
// bytes both ways, and the listener sees the far side's own address.
void expectFarCallReachesHome(const HomeRouter& router, HomeListener& listener)
{
    std::string caller;
    std::thread home([&] { caller = listener.serveOne(); });
    const FarCall call = callFromFar(router, HomeRouter::externalAddress);
    home.join();
    EXPECT_EQ(call.error, 0) << std::strerror(call.error);
    EXPECT_EQ(call.answer, "pong");
    EXPECT_EQ(caller, HomeRouter::farAddress);
}

struct PortMappingTest : testing::Test {
    std::optional<HomeRouter> router;
    HomeListener listener;
    Outcomes outcomes;

    void startRouter(const HomeRouter::Setup& setup)
    {
        router.emplace(setup);
        if (!router->ready()) GTEST_SKIP() << router->failure();
        ASSERT_TRUE(listener.listening()) << "the game port at home";
    }
};

// By UPnP where the router offers it, by NAT-PMP where it offers only that.
struct Forwarding : PortMappingTest, testing::WithParamInterface<std::pair<const char*, Protocol>> {};

TEST_P(Forwarding, AFarCallReachesTheListenerWhileTheMappingLivesAndIsRefusedOnceItIsGone)
{
    startRouter({.upnp = GetParam().first});
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(callFromFar(*router, HomeRouter::externalAddress).error, ECONNREFUSED) << "forwarded before we asked";

    auto mapping = std::make_unique<PortMapping>(outcomes.report());
    const std::optional<PortMappingOutcome> outcome = outcomes.next();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, (PortMappingOutcome{Kind::mapped, HomeRouter::externalAddress, RouterAddress::notTold,
                                            GetParam().second}));
    expectFarCallReachesHome(*router, listener);

    EXPECT_TRUE(endsInTime(std::move(mapping)));
    EXPECT_EQ(callFromFar(*router, HomeRouter::externalAddress).error, ECONNREFUSED) << "still forwarded";
    EXPECT_EQ(outcomes.waiting(), 0u);
}

INSTANTIATE_TEST_SUITE_P(PortMapping, Forwarding,
                         testing::Values(std::pair{"on", Protocol::upnp}, std::pair{"off", Protocol::natpmp}),
                         [](const auto& info) { return info.param.second == Protocol::upnp ? "Upnp" : "Natpmp"; });

// miniupnpd's log line of a request to forward the game's port to us for a lease.
std::string forwardingAsked(std::chrono::seconds lease)
{
    return "AddPortMapping: ext port 6881 to 192.168.77.2:6881 protocol TCP for: Quillet leaseduration=" +
           std::to_string(lease.count()) + " ";
}

// The owner renews when it is told to: at half of the lease.
TEST_F(PortMappingTest, EachRenewalAsksForTheLeaseAgain)
{
    startRouter({});
    if (IsSkipped() || HasFatalFailure()) return;
    PortMapping mapping(outcomes.report(), {.lease = 2s});
    for (int times = 0; times < 3; ++times) {
        ASSERT_TRUE(router->logs(forwardingAsked(2s), patience)) << "asked for the " << times + 1 << ". time";
        const std::optional<PortMappingOutcome> outcome = outcomes.next();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->kind, Kind::mapped);
        EXPECT_EQ(outcomes.renewIn(), 1s);
        mapping.renew();
    }
    expectFarCallReachesHome(*router, listener);
}

TEST_F(PortMappingTest, TheLeaseIsAnHourAtMost)
{
    startRouter({});
    if (IsSkipped() || HasFatalFailure()) return;
    PortMapping mapping(outcomes.report(), {.lease = 24h});
    EXPECT_TRUE(router->logs(forwardingAsked(1h), patience));
}

// Ended while it searches for an IGD of a router that keeps silent: the search
// ends by its own bound, and nothing more is tried.
TEST_F(PortMappingTest, EndedDuringAnExchangeItTellsNothingAndLeavesNoThread)
{
    startRouter({.natpmp = "drop"});
    if (IsSkipped() || HasFatalFailure()) return;
    const std::size_t before = quillet::testing::threadCount();
    EXPECT_TRUE(endsInTime(std::make_unique<PortMapping>(outcomes.report())));
    EXPECT_EQ(quillet::testing::threadsBeyond(before), 0);
    EXPECT_EQ(outcomes.waiting(), 0u);
}

// Routers that do not forward: each says why, by its deadlines.
struct Trouble {
    const char* name;
    HomeRouter::Setup setup;
    PortMappingOutcome outcome;
};

struct RouterTrouble : PortMappingTest, testing::WithParamInterface<Trouble> {};

TEST_P(RouterTrouble, IsToldInBoundedTime)
{
    startRouter(GetParam().setup);
    if (IsSkipped() || HasFatalFailure()) return;
    const Clock::time_point asked = Clock::now();
    auto mapping = std::make_unique<PortMapping>(outcomes.report());
    const std::optional<PortMappingOutcome> outcome = outcomes.next();
    ASSERT_TRUE(outcome);
    EXPECT_LT(Clock::now() - asked, attemptBound);
    EXPECT_EQ(*outcome, GetParam().outcome);
    EXPECT_TRUE(endsInTime(std::move(mapping)));
}

void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

PortMappingOutcome told(Kind kind, Protocol protocol, RouterAddress address = RouterAddress::notTold)
{
    return {kind, "", address, protocol};
}

INSTANTIATE_TEST_SUITE_P(PortMapping, RouterTrouble,
    testing::Values(
        Trouble{"NoDaemon", {.upnp = "off", .natpmp = "off"}, told(Kind::noRouter, Protocol::natpmp)},
        // libnatpmp alone would send for two minutes.
        Trouble{"DropsSilently", {.natpmp = "drop"}, told(Kind::noRouter, Protocol::natpmp)},
        Trouble{"BehindProvidersNat", {.wan = "shared"}, told(Kind::routerNotOnInternet, Protocol::upnp)},
        Trouble{"BehindSecondRouterNatpmpOnly", {.wan = "private", .upnp = "off"},
                told(Kind::routerNotOnInternet, Protocol::natpmp)},
        Trouble{"Refuses", {.extra = "refused"}, told(Kind::refused, Protocol::upnp)},
        Trouble{"ForwardsToAnotherComputer", {.extra = "taken"}, told(Kind::forwardedElsewhere, Protocol::upnp)}),
    [](const auto& info) { return info.param.name; });

// An IGD that tells what it likes as its outer address: only an address on the
// internet is forwarded on, and deleted at the end.
TEST_F(PortMappingTest, AFakeIgdsAddressOnTheInternetIsForwardedOnAndDeletedAtTheEnd)
{
    startRouter({.upnp = "fake", .natpmp = "off", .extra = "203.0.113.7"});
    if (IsSkipped() || HasFatalFailure()) return;
    auto mapping = std::make_unique<PortMapping>(outcomes.report());
    const std::optional<PortMappingOutcome> outcome = outcomes.next();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, (PortMappingOutcome{Kind::mapped, "203.0.113.7", RouterAddress::notTold, Protocol::upnp}));
    EXPECT_TRUE(router->logs("AddPortMapping 6881", patience));
    EXPECT_TRUE(endsInTime(std::move(mapping)));
    EXPECT_TRUE(router->logs("DeletePortMapping 6881", patience));
}

struct IgdAddress {
    const char* name;
    std::string told;
    RouterAddress why;
};

void PrintTo(const IgdAddress& address, std::ostream* out) { *out << address.name; }

struct FakeIgd : PortMappingTest, testing::WithParamInterface<IgdAddress> {};

TEST_P(FakeIgd, AnAddressNotOnTheInternetSaysWhy)
{
    startRouter({.upnp = "fake", .natpmp = "off", .extra = GetParam().told});
    if (IsSkipped() || HasFatalFailure()) return;
    PortMapping mapping(outcomes.report());
    const std::optional<PortMappingOutcome> outcome = outcomes.next();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, told(Kind::routerNotOnInternet, Protocol::upnp, GetParam().why));
}

INSTANTIATE_TEST_SUITE_P(PortMapping, FakeIgd,
    testing::Values(IgdAddress{"Shared", "100.64.0.9", RouterAddress::shared},
                    IgdAddress{"Private", "10.0.0.1", RouterAddress::private_},
                    IgdAddress{"Empty", "", RouterAddress::notTold},
                    IgdAddress{"NoAddress", "999.1.2.3", RouterAddress::notTold},
                    // libminiupnpc hands back its first fifteen characters.
                    IgdAddress{"MoreAfterIt", "203.0.113.7 and more", RouterAddress::notTold},
                    IgdAddress{"Long", std::string(5000, '9'), RouterAddress::notTold}),
    [](const auto& info) { return info.param.name; });

} // namespace
