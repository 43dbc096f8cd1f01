// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/partner_game_fixture.h"

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace partner_game_testing;

// Holds whoever waits on it until the test opens it (at most patience).
class Gate {
public:
    void open()
    {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    bool wait()
    {
        std::unique_lock lock(mutex_);
        return opened_.wait_for(lock, patience, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Our side's connections as the program makes them, watched: how many search
// threads have ended, every listen (empty for a Server made, else why it failed),
// and the release of each Server made while releases are held, which waits for
// the release gate. Shared with the search threads, which may outlive the test.
struct WatchedSearches {
    std::mutex mutex;
    std::condition_variable changed;
    int threadsEnded = 0;
    std::vector<std::string> listens;
    bool holdingReleases = true;
    int releasesHeld = 0;
    Gate release;

    template <typename Change>
    void note(Change change)
    {
        {
            std::lock_guard lock(mutex);
            change();
        }
        changed.notify_all();
    }
    template <typename Condition>
    bool waitFor(Condition condition)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, patience, condition);
    }
};

PartnerConnections watchedConnections(std::shared_ptr<WatchedSearches> watch)
{
    const PartnerConnections real = socketConnections();
    return {
        [real, watch](const std::string& address, PeerCallbacks callbacks) {
            // On the search's own thread, which tells its end as it ends.
            struct ThreadEnd {
                std::shared_ptr<WatchedSearches> watch;
                ~ThreadEnd()
                {
                    if (watch) watch->note([this] { ++watch->threadsEnded; });
                }
            };
            thread_local ThreadEnd end;
            end.watch = watch;
            return real.call(address, std::move(callbacks));
        },
        [real, watch](PeerCallbacks callbacks) -> std::shared_ptr<vorn::net::IPeer> {
            std::shared_ptr<vorn::net::IPeer> server;
            try {
                server = real.listen(std::move(callbacks));
            } catch (const std::exception& failure) {
                watch->note([&] { watch->listens.push_back(failure.what()); });
                throw;
            }
            bool held = false;
            watch->note([&] {
                watch->listens.emplace_back();
                held = watch->holdingReleases;
            });
            if (!held) return server;
            return {server.get(), [server, watch](vorn::net::IPeer*) mutable {
                        watch->note([&] { ++watch->releasesHeld; });
                        watch->release.wait();
                        server.reset();
                    }};
        },
    };
}

TEST_F(PartnerGameOverTheWire, TheListeningSideDecidesAtOnceAndAnswersCrossMirrored)
{
    auto [partner, result] = agreeAsTheListeningSide();
    playATurnEach(partner, result);
}

TEST_F(PartnerGameOverTheWire, ALengthWordOutsideTheBoundsOrABadBodyEndsTheGameAsALostConnection)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes undecodable = lengthWord(13);
    for (std::uint8_t b : Bytes{0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}) undecodable.push_back(b);
    Bytes wholeBound = lengthWord(wire::largestAnswerBody);
    wholeBound.resize(wholeBound.size() + wire::largestAnswerBody, 0xFF);
    const Case cases[] = {
        {"length 0", lengthWord(0)},
        {"length 1", lengthWord(1)},
        {"length 4, which must not pass for a length word", lengthWord(4)},
        {"length 12", lengthWord(12)},
        {"the bound, with a body of that size that does not decode", wholeBound},
        {"one past the bound", lengthWord(wire::largestAnswerBody + 1)},
        {"length 0x7FFFFFFF", lengthWord(0x7FFFFFFF)},
        {"length 0xFFFFFFFF", lengthWord(0xFFFFFFFF)},
        {"a body that does not decode", undecodable},
        {"a coin number, a message of the handshake", coinBytes(5)},
        {"the kill-server text, a message of the handshake", {'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '1', 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [partner, result] = agreeAsTheListeningSide();
        beginGame(result);
        SendAll(partner, c.bytes);
        expectLoss();
        EXPECT_TRUE(SeesClose(partner)) << "the connection is closed";
        EXPECT_EQ(window.pendingTasks(), 0u) << "nothing of it is replayed";
    }
}

TEST_F(PartnerGameOverTheWire, APartnerThatClosesDuringTheGameIsReportedOnce)
{
    auto [partner, result] = agreeAsTheListeningSide();
    beginGame(result);
    partner.Close();
    expectLoss();
    EXPECT_EQ(window.opponentsGone, 1) << "the session tells it once";
}

// The close comes after the answer on the wire, so the answer is replayed whole
// before the loss is reported.
TEST_F(PartnerGameOverTheWire, APartnerThatClosesRightAfterItsAnswerHasItReplayedFirst)
{
    auto [partner, result] = agreeAsTheListeningSide();
    beginGame(2);  // whoever the digit named, this copy lets the partner open
    SendAll(partner, {0x19, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0});
    partner.Close();
    deliverAnswer();
    EXPECT_EQ(session.field()->x, 14) << "all three steps replayed";
    expectLoss();
}

// Ending the game from this side (a restart against the computer) closes the
// connection and is no loss to report.
TEST_F(PartnerGameOverTheWire, EndingTheGameFromThisSideClosesTheConnectionQuietly)
{
    auto [partner, result] = agreeAsTheListeningSide();
    beginGame(result);
    partnerGame.StartTeardown();
    EXPECT_TRUE(SeesClose(partner));
    EXPECT_TRUE(noLoss());
}

// A user who scores and closes the window at once: the scoring answer still
// reaches the partner before the connection closes.
TEST_F(PartnerGameOverTheWire, TheLastAnswerBeforeTheProgramEndsReachesThePartner)
{
    auto [partner, result] = agreeAsTheListeningSide();
    beginGame(1);
    for (std::int32_t y : {14, 13, 12}) session.onPointClicked(11, y);
    partnerGame.ShutDown();
    const Answer sent = readAnswer(partner);
    EXPECT_EQ(sent.steps, (std::vector<Direction>{1, 1, 1}));
    EXPECT_TRUE(SeesClose(partner));
}

TEST_F(PartnerGameOverTheWire, CancelEndsTheSearchAndFreesThePort)
{
    for (bool dialogForgotten : {true, false}) {
        SCOPED_TRACE(dialogForgotten ? "the dialog closed first" : "the dialog still open");
        ASSERT_TRUE(partnerGame.StartPartnerSearch("", dialog));
        SocketHandle partner = CallWhenListening();  // it listens, and we have called
        ASSERT_TRUE(partner.IsOpen());
        // Our side has decided by now; cancel ends whatever it reached.
        ASSERT_TRUE(dialog.next());
        if (dialogForgotten) partnerGame.forgetDialog();
        partnerGame.StartTeardown();
        EXPECT_TRUE(SeesClose(partner));
        if (!dialogForgotten) {
            const std::optional<News> failed = dialog.next();
            ASSERT_TRUE(failed);
            EXPECT_EQ(*failed, News::failed(searchEnded));
        }
        EXPECT_TRUE(noLoss()) << "a search the user ended is no loss to report";
    }
}

TEST_F(PartnerGameOverTheWire, APartnerNameThatDoesNotResolveFailsTheSearch)
{
    ASSERT_TRUE(partnerGame.StartPartnerSearch("no-such-partner.invalid", dialog));
    const std::optional<News> failed = dialog.next();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, News::Kind::failed);
    EXPECT_EQ(failed->detail, searchCouldNotStart);
}

// Our side calls a partner that only listens: the partner decides, and its
// digit says who moves first as seen from the partner.
TEST_F(PartnerElsewhere, ACalledPartnerThatDecidesTellsWhoMovesFirstFromItsOwnSide)
{
    struct Case {
        std::uint8_t digit;
        std::uint32_t ourResult;
    };
    for (const Case c : {Case{'1', 2}, Case{'2', 1}, Case{'7', 1}}) {
        SCOPED_TRACE(testing::Message() << "digit " << c.digit);
        SocketHandle listener;
        far.start([&] { listener = ListenOnFarGamePort(); });
        far.join();
        ASSERT_TRUE(listener.IsOpen());
        ASSERT_TRUE(partnerGame.StartPartnerSearch(FarNamespace::farAddress, dialog));
        SocketHandle ourClient;
        far.start([&] {
            ourClient = AcceptCaller(listener);
            if (ourClient.IsOpen()) SendAll(ourClient, {'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', c.digit, 0});
        });
        far.join();
        ASSERT_TRUE(ourClient.IsOpen());
        const std::optional<News> ready = dialogOutcome();
        ASSERT_TRUE(ready);
        EXPECT_EQ(*ready, News::ready(c.ourResult));
        partnerGame.forgetDialog();
        partnerGame.StartTeardown();
        far.start([&] { EXPECT_TRUE(SeesClose(ourClient)); });
        far.join();
    }
}

// A partner that decides on our call before our side has begun to listen: the
// search needs no Server then, and none of it may still hold the game port when
// the next search, started right after the teardown, listens. The first search's
// thread is held where it waits for the chores until the partner has decided, and
// a Server made for it is released only once the next search has listened.
TEST_F(PartnerElsewhere, ASearchDecidedBeforeItListensLeavesTheGamePortToTheNext)
{
    SocketHandle listener;
    far.start([&] { listener = ListenOnFarGamePort(); });
    far.join();
    ASSERT_TRUE(listener.IsOpen());
    Gate choresHeld;
    const auto watch = std::make_shared<WatchedSearches>();
    const auto chores = std::make_shared<Chores>();
    ThreadedPartnerGame game{partnerListener, watchedConnections(watch), chores};
    chores->post([&] { choresHeld.wait(); });

    ASSERT_TRUE(game.StartPartnerSearch(FarNamespace::farAddress, dialog));
    SocketHandle firstCall;
    far.start([&] {
        firstCall = AcceptCaller(listener);
        if (firstCall.IsOpen()) SendAll(firstCall, {'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '1', 0});
    });
    far.join();
    const std::optional<News> decided = dialogOutcome();
    choresHeld.open();
    ASSERT_TRUE(decided);
    ASSERT_EQ(*decided, News::ready(2));
    game.forgetDialog();
    // The first search's thread has ended, or made a Server that waits for its release.
    ASSERT_TRUE(watch->waitFor([&] { return watch->threadsEnded == 1 || watch->releasesHeld == 1; }));
    std::size_t listensBefore;
    watch->note([&] {
        watch->holdingReleases = false;
        listensBefore = watch->listens.size();
    });
    game.StartTeardown();
    far.start([&] { EXPECT_TRUE(SeesClose(firstCall)); });
    far.join();

    ASSERT_TRUE(game.StartPartnerSearch(FarNamespace::farAddress, dialog));
    SocketHandle secondCall;
    far.start([&] { secondCall = AcceptCaller(listener); });
    far.join();
    ASSERT_TRUE(secondCall.IsOpen());
    std::string secondListen;
    const bool listened = watch->waitFor([&] {
        if (watch->listens.size() <= listensBefore) return false;
        secondListen = watch->listens.back();
        return true;
    });
    watch->release.open();
    ASSERT_TRUE(listened);
    far.start([&] { SendAll(secondCall, {'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '2', 0}); });
    far.join();
    const std::optional<News> second = dialogOutcome();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, News::ready(1))
        << "the next search's listen: " << secondListen << "; the cause told: " << second->trouble;
    game.forgetDialog();
    game.StartTeardown();
}

// Both typed the other's address: each side's Client sends its coin number to
// the other's Server; equal numbers are drawn again, the smaller decides.
TEST_F(PartnerElsewhere, BothCallingTossCoinsAndTheSmallerNumberDecides)
{
    for (bool partnerSmaller : {true, false}) {
        SCOPED_TRACE(partnerSmaller ? "the partner's number is smaller" : "our number is smaller");
        SocketHandle listener, ourClient, partnerClient;
        far.start([&] { listener = ListenOnFarGamePort(); });
        far.join();
        ASSERT_TRUE(listener.IsOpen());
        ASSERT_TRUE(partnerGame.StartPartnerSearch(FarNamespace::farAddress, dialog));
        Bytes firstCoin, secondCoin;
        far.start([&] {
            ourClient = AcceptCaller(listener);
            partnerClient = CallWhenListening(FarNamespace::nearAddress);
            firstCoin = ReceiveUpTo(ourClient, 4);
            SendAll(partnerClient, firstCoin);  // the same number: both draw again
            secondCoin = ReceiveUpTo(ourClient, 4);
        });
        far.join();
        ASSERT_EQ(firstCoin.size(), 4u);
        ASSERT_EQ(secondCoin.size(), 4u) << "an equal number makes our side draw again";
        const std::int32_t ours = wire::readCoin(secondCoin);
        ASSERT_GE(ours, 0);
        ASSERT_LE(ours, randomMax);
        // Beyond the ends of the range the partner draws once more itself.
        if ((partnerSmaller && ours == 0) || (!partnerSmaller && ours == randomMax)) {
            partnerGame.forgetDialog();
            partnerGame.StartTeardown();
            continue;
        }
        const std::int32_t theirs = partnerSmaller ? ours - 1 : ours + 1;
        Bytes killServer;
        bool ourClientClosed = false;
        far.start([&] {
            SendAll(partnerClient, coinBytes(theirs));
            if (partnerSmaller) {
                SendAll(ourClient, {'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '1', 0});
            } else {
                ourClientClosed = SeesClose(ourClient);  // our side keeps its Server's connection
                killServer = ReceiveUpTo(partnerClient, wire::killServerSize);
            }
        });
        far.join();
        const std::optional<News> ready = dialogOutcome();
        ASSERT_TRUE(ready);
        ASSERT_EQ(ready->kind, News::Kind::ready);
        if (partnerSmaller) {
            EXPECT_EQ(ready->detail, 2u) << "the partner's '1' means the partner moves first";
        } else {
            EXPECT_TRUE(ourClientClosed);
            ASSERT_EQ(killServer.size(), wire::killServerSize);
            EXPECT_EQ(killServer[11], '0' + ready->detail);
        }
        partnerGame.forgetDialog();
        partnerGame.StartTeardown();
    }
}

// A call from the partner's address that goes away before the toss: the search
// listens on without a word, and takes the partner's next call.
TEST_F(PartnerElsewhere, ACallerGoneBeforeTheTossLeavesTheSearchGoingOn)
{
    ASSERT_TRUE(partnerGame.StartPartnerSearch(FarNamespace::farAddress, dialog));
    far.start([&] {
        SocketHandle partnerClient = CallWhenListening(FarNamespace::nearAddress);
        EXPECT_TRUE(partnerClient.IsOpen());
    });  // and closes again at once
    far.join();
    SocketHandle again;
    far.start([&] { again = CallWhenListening(FarNamespace::nearAddress); });
    far.join();
    EXPECT_TRUE(again.IsOpen()) << "listening again";
    EXPECT_TRUE(noLoss());
    while (!dialog.empty()) EXPECT_EQ(dialog.next()->kind, News::Kind::unanswered);
    partnerGame.forgetDialog();
    partnerGame.StartTeardown();
}

// The user named the partner: a call from any other address is closed at once,
// and the partner's own call then gets through to the toss.
TEST_F(PartnerElsewhere, ACallerAtAnotherAddressIsRefusedAndThePartnerGetsThrough)
{
    SocketHandle listener, ourClient, partnerClient;
    far.start([&] { listener = ListenOnFarGamePort(); });
    far.join();
    ASSERT_TRUE(listener.IsOpen());
    ASSERT_TRUE(partnerGame.StartPartnerSearch(FarNamespace::farAddress, dialog));
    far.start([&] { ourClient = AcceptCaller(listener); });
    far.join();
    ASSERT_TRUE(ourClient.IsOpen());
    const SocketHandle stranger = CallWhenListening("127.0.0.1");
    ASSERT_TRUE(stranger.IsOpen());
    EXPECT_TRUE(SeesClose(stranger)) << "a stranger is closed at once";
    Bytes ourCoin;
    far.start([&] {
        partnerClient = CallWhenListening(FarNamespace::nearAddress);
        if (!partnerClient.IsOpen()) return;
        ourCoin = ReceiveUpTo(ourClient, 4);
        // Whatever our number, one that differs from it: ours decides if smaller.
        const std::int32_t ours = ourCoin.size() == 4 ? wire::readCoin(ourCoin) : 0;
        SendAll(partnerClient, coinBytes(ours == randomMax ? ours - 1 : ours + 1));
        if (ours == randomMax) SendAll(ourClient, {'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '1', 0});
    });
    far.join();
    ASSERT_EQ(ourCoin.size(), 4u) << "the toss begins with the partner's call";
    const std::optional<News> ready = dialogOutcome();
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->kind, News::Kind::ready);
    EXPECT_TRUE(noLoss());
    partnerGame.forgetDialog();
    partnerGame.StartTeardown();
}

// The user typed an address of this very computer. Our call reaches our own
// Server: it is never taken, the dialog hears that the address is our own, the
// address is not called again, and the search listens on for the partner, who
// waits elsewhere already or comes to wait later.
TEST_F(PartnerElsewhere, OurOwnCallIsNeverTakenAndThePartnersCallIs)
{
    for (const bool partnerWaitsFirst : {true, false}) {
        SCOPED_TRACE(partnerWaitsFirst ? "the partner waits first" : "the partner waits afterwards");
        SocketHandle listener;
        const auto partnerWaits = [&] {
            far.start([&] { listener = ListenOnFarGamePort(); });
            far.join();
            ASSERT_TRUE(listener.IsOpen());
        };
        if (partnerWaitsFirst) partnerWaits();
        ASSERT_TRUE(partnerGame.StartPartnerSearch("127.0.0.1", dialog));
        std::optional<News> told = dialog.next();
        while (told && told->kind == News::Kind::unanswered && told->trouble == troubleRefused) told = dialog.next();
        ASSERT_TRUE(told);
        EXPECT_EQ(*told, News::unanswered(troubleOwnAddress));
        if (!partnerWaitsFirst) partnerWaits();
        SocketHandle partnerClient;
        Bytes killServer;
        far.start([&] {
            partnerClient = CallWhenListening(FarNamespace::nearAddress);
            killServer = ReceiveUpTo(partnerClient, wire::killServerSize);
        });
        far.join();
        EXPECT_EQ(killServer.size(), wire::killServerSize) << "only listening, our side decides";
        const std::optional<News> ready = dialogOutcome();
        ASSERT_TRUE(ready);
        EXPECT_EQ(ready->kind, News::Kind::ready);
        EXPECT_EQ(ready->caller, FarNamespace::farAddress);
        EXPECT_TRUE(noLoss());
        EXPECT_TRUE(dialog.empty()) << "told once; the address is not called again";
        partnerGame.forgetDialog();
        partnerGame.StartTeardown();
    }
}

// The game port over IPv6 on the link between the namespaces.
sockaddr_in6 ipv6GamePort(const char* host)
{
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(6881);
    ::inet_pton(AF_INET6, host, &address.sin6_addr);
    return address;
}

SocketHandle callIpv6WhenListening(const char* host)
{
    const sockaddr_in6 address = ipv6GamePort(host);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        SocketHandle socket(::socket(AF_INET6, SOCK_STREAM, 0));
        if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
        std::this_thread::sleep_for(10ms);
    }
    return SocketHandle();
}

// A game over IPv6 between two namespaces, either side calling: the partner
// reaches our listening side at our IPv6 address, and our side calls the
// partner's typed in brackets.
TEST_F(PartnerElsewhere, AGameOverIpv6EitherSideCalling)
{
    if (!far.ipv6()) GTEST_SKIP() << "no IPv6 in the namespaces";
    {
        SCOPED_TRACE("the partner calls");
        ASSERT_TRUE(partnerGame.StartPartnerSearch("", dialog));
        SocketHandle partner;
        far.start([&] { partner = callIpv6WhenListening(FarNamespace::nearAddress6); });
        far.join();
        ASSERT_TRUE(partner.IsOpen());
        const Bytes killServer = ReceiveUpTo(partner, wire::killServerSize);
        ASSERT_EQ(killServer.size(), wire::killServerSize);
        const std::optional<News> ready = dialogOutcome();
        ASSERT_TRUE(ready);
        EXPECT_EQ(ready->caller, FarNamespace::farAddress6);
        partnerGame.forgetDialog();
        playATurnEach(partner, ready->detail);
        partnerGame.StartTeardown();
        seatTheComputer();
    }
    {
        SCOPED_TRACE("our side calls");
        SocketHandle listener, ourClient;
        far.start([&] {
            listener = SocketHandle(::socket(AF_INET6, SOCK_STREAM, 0));
            const int on = 1;
            ::setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            const sockaddr_in6 any = ipv6GamePort("::");
            if (::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0 ||
                ::listen(listener.Get(), 4) != 0)
                return;
            ourClient = AcceptCaller(listener);
            if (ourClient.IsOpen()) SendAll(ourClient, {'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '2', 0});
        });
        ASSERT_TRUE(partnerGame.StartPartnerSearch(std::string("[") + FarNamespace::farAddress6 + "]", dialog));
        far.join();
        ASSERT_TRUE(ourClient.IsOpen());
        const std::optional<News> ready = dialogOutcome();
        ASSERT_TRUE(ready);
        EXPECT_EQ(*ready, News::ready(1)) << "the partner's 2: we begin";
        partnerGame.forgetDialog();
        playATurnEach(ourClient, ready->detail);
    }
}

// The partner calls us but never answers our call: our Server's worker waits for
// our Client. Cancel must release it, close everything and end at once.
TEST_F(PartnerElsewhere, CancelReleasesASideWaitingForItsOwnCall)
{
    ASSERT_TRUE(partnerGame.StartPartnerSearch(FarNamespace::farAddress, dialog));
    SocketHandle partnerClient;
    far.start([&] { partnerClient = CallWhenListening(FarNamespace::nearAddress); });
    far.join();
    ASSERT_TRUE(partnerClient.IsOpen());
    partnerGame.forgetDialog();
    partnerGame.StartTeardown();
    bool closed = false;
    far.start([&] { closed = SeesClose(partnerClient); });
    far.join();
    EXPECT_TRUE(closed);
    auto ended = std::async(std::launch::async, [this] { partnerGame.ShutDown(); });
    EXPECT_EQ(ended.wait_for(patience), std::future_status::ready) << "the teardown waits for nothing";
    // Before the dialog was forgotten, it heard only why our call went unanswered.
    while (!dialog.empty()) EXPECT_EQ(dialog.next()->kind, News::Kind::unanswered);
}

} // namespace
