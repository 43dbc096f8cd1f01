// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/address_list.h"
#include "net/game_port.h"
#include "tests/net/support/expect_network_error.h"
#include "tests/net/support/hooked_calls.h"
#include "tests/net/support/partner_name.h"
#include "tests/net/support/peers.h"

#include <gtest/gtest.h>

#include <future>
#include <numeric>
#include <string>
#include <thread>

namespace quillet::testing {
namespace {

using namespace std::chrono_literals;
using vorn::net::Buffer;
using vorn::net::Client;
using vorn::net::NetworkError;
using vorn::net::Server;

// Follows a Client through its life: calling until somebody listens, exchanging Buffers once
// connected, and being destroyed in each state between. The partner is a real Server or a raw
// socket listening on the game port, and failing system calls are put in where a real failure
// would be hard to cause. The callbacks record into the shared state of Calls, which is why each
// test begins with a reset. Test-local listeners and partners are gone before the fixture releases
// its Client, unless the test calls Destroy itself.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override { Calls::Reset(); }

    void Call(const std::string& host = "127.0.0.1")
    {
        client = std::make_unique<Client>(Calls::OnReceive, Calls::OnClose, host);
    }

    // Destroys under a time limit, so a destructor that hangs is reported as a failure.
    void Destroy()
    {
        ExpectFinishesPromptly("the Client's destructor", [this] { client.reset(); });
    }

    std::unique_ptr<Client> client;
};

TEST_F(ClientTest, KeepsCallingUntilAServerListensThenConnectsOnce)
{
    Call();
    // The constructor returns without a connection, as nobody listens yet; the connection can only
    // come from a later attempt.
    ASSERT_FALSE(client->connectedEvent.WaitFor(0ms));
    Server server(Calls::OnConnect, Calls::OnReceive, Calls::OnClose);

    ASSERT_TRUE(client->connectedEvent.WaitFor(patience));
    ASSERT_TRUE(Calls::WaitForConnects(1));
    ASSERT_TRUE(server.Receive(Buffer(5u)));
    ASSERT_TRUE(client->Send(Buffer(std::span<const std::uint8_t>(BytesOf("hello")))));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    // The first wait used up the signal, so a set event here would mean that a second connection
    // had been made.
    EXPECT_FALSE(client->connectedEvent.WaitFor(0ms));
    // Destroyed before the count is read, so that no attempt still under way can add to it
    // afterwards.
    Destroy();
    EXPECT_EQ(Calls::Connects(), 1);
}

TEST_F(ClientTest, AReceiveQueuedWhileCallingIsServedOnceConnected)
{
    Call();
    // Accepted before there is a connection: the Buffer waits in the queue until the worker can
    // serve it.
    ASSERT_TRUE(client->Receive(Buffer(13u)));
    const auto listener = ListenOnGamePort();
    const auto partner = AcceptCaller(listener);
    ASSERT_TRUE(partner.IsOpen());

    const Bytes killServer{'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '2', 0};
    SendAll(partner, killServer);
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), killServer);
}

TEST_F(ClientTest, AnUnresolvableHostFailsTheConstructor)
{
    try {
        // The .invalid domain is reserved and never resolves. Which resolver error comes back
        // depends on the machine, so the expected text is built from the code that was caught.
        Call("no-such-host.invalid");
        FAIL() << "the Client was made";
    } catch (const NetworkError& error) {
        EXPECT_NE(error.code, 0);
        EXPECT_EQ(std::string(error.what()), "getaddrinfo() failure. error code:" + std::to_string(error.code));
    }
}

TEST_F(ClientTest, ATypedIpv6AddressIsCalledWithOrWithoutBrackets)
{
    for (const char* typed : {"::1", "[::1]"}) {
        Calls::Reset();
        Server server(Calls::OnConnect, Calls::OnReceive, Calls::OnClose);
        Call(typed);
        EXPECT_TRUE(client->connectedEvent.WaitFor(patience)) << typed;
        EXPECT_TRUE(Calls::WaitForConnects(1)) << typed;
        Destroy();
    }
    EXPECT_THROW(Call("[::1"), NetworkError);
    EXPECT_THROW(Call("[[::1]]"), NetworkError);
}

struct FailureCase {
    const char* name;
    HookedCall call;
    int error;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

// Attempts that cannot be made at all, rather than refused by a partner not yet there.
const auto attemptFailures = ::testing::Values(
    FailureCase{"NoSocket", HookedCall::socket, EMFILE, "socket() failure"},
    FailureCase{"NoSocketOption", HookedCall::setsockopt, ENOBUFS, "setsockopt(TCP_NODELAY) failure"},
    FailureCase{"ConnectFails", HookedCall::connect, EACCES, "connect() failure"});

class ClientAttemptFailure : public ClientTest, public ::testing::WithParamInterface<FailureCase> {};

// The first attempt happens inside the constructor, so its error reaches the caller. Equal
// descriptor counts show that a socket opened before the failing call, as with setsockopt and
// connect, was closed again.
TEST_P(ClientAttemptFailure, OnTheFirstAttemptFailsTheConstructorAndLeavesNothingOpen)
{
    const FailureCase& c = GetParam();
    const std::size_t descriptors = OpenDescriptorCount();
    {
        const FailingCall failing(c.call, c.error);
        ExpectNetworkError([this] { Call(); }, c.message, c.error);
    }
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

TEST_P(ClientAttemptFailure, OnARetryIsFollowedByTheNextAttempt)
{
    // Made before the failure is put in place, so the constructor's own attempt is merely refused
    // and the Client goes on calling.
    Call();
    {
        const FailingCall failing(GetParam().call, GetParam().error);
        // A second failure can only come from another attempt, which proves that the first did not
        // end the calling.
        ASSERT_TRUE(failing.WaitForFailures(2));
    }
    const auto listener = ListenOnGamePort();
    const auto partner = AcceptCaller(listener);
    ASSERT_TRUE(partner.IsOpen());
    EXPECT_TRUE(client->connectedEvent.WaitFor(patience));
    // Failed attempts are not lost connections, so onClose must stay silent.
    EXPECT_EQ(Calls::Closes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, ClientAttemptFailure, attemptFailures,
                         [](const auto& info) { return std::string(info.param.name); });

// Runs before the first test, while the process has one thread.
class PartnerNameEnvironment : public ::testing::Environment {
public:
    // Kept in a static member because the fixtures that read it have no access to the environment
    // object.
    void SetUp() override { given = GivePartnerNameItsAddresses(); }
    static inline bool given = false;
};
// Registered during static initialization, ahead of RUN_ALL_TESTS. GoogleTest owns and deletes the
// object.
const auto* const partnerNameEnvironment = ::testing::AddGlobalTestEnvironment(new PartnerNameEnvironment);

// A partner that listens on one family only, called by a name whose addresses are of
// both: whichever comes first, the Client reaches it.
class ClientOfAName : public ClientTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        if (!PartnerNameEnvironment::given)
            GTEST_SKIP() << "no mount namespace here to give " << partnerName << " its addresses";
        if (!LoopbackHasIpv6())
            GTEST_SKIP() << "IPv6 is switched off in this network namespace";
        // AF_UNSPEC asks for both families. The list must hold exactly two entries, since the
        // retry test below derives its number of failures from it.
        const vorn::net::AddressList addresses = vorn::net::ResolveStream(partnerName, vorn::net::gamePort, AF_UNSPEC, 0);
        for (const addrinfo* address = addresses.get(); address; address = address->ai_next)
            ++addressCount;
        ASSERT_EQ(addressCount, 2);
    }

    void ExpectConnectedTo(const vorn::net::SocketHandle& listener)
    {
        const auto partner = AcceptCaller(listener);
        ASSERT_TRUE(partner.IsOpen());
        EXPECT_TRUE(client->connectedEvent.WaitFor(patience));
        EXPECT_EQ(Calls::Closes(), 0);
    }

    int addressCount = 0;
};

TEST_P(ClientOfAName, ReachesAPartnerOnEitherFamily)
{
    // Listening starts before the call, so the address of the other family is refused and the
    // Client has to move on to the next.
    const auto listener = ListenOnGamePort(GetParam());
    Call(partnerName);
    ExpectConnectedTo(listener);
}

TEST_P(ClientOfAName, StartsAgainFromTheFirstAddressAfterARoundOfRefusals)
{
    {
        const FailingCall refused(HookedCall::connect, ECONNREFUSED);
        Call(partnerName);
        // With two addresses this waits for 3 refusals: two end the first round, and the third
        // shows that a new round has begun.
        ASSERT_TRUE(refused.WaitForFailures(addressCount + 1));
    }
    // The temporary listener lives until the end of this statement, so it stays open throughout
    // the check.
    ExpectConnectedTo(ListenOnGamePort(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Families, ClientOfAName, ::testing::Values(AF_INET, AF_INET6),
                         [](const auto& info) { return info.param == AF_INET6 ? "IPv6" : "IPv4"; });

TEST_F(ClientTest, WaitAllSentReturnsOnceTheLastBufferIsWritten)
{
    const auto listener = ListenOnGamePort();
    Call();
    const auto partner = AcceptCaller(listener);
    ASSERT_TRUE(client->connectedEvent.WaitFor(patience));

    // 4 MiB is meant to exceed what the sockets hold by themselves, so the wait starts with bytes
    // still unsent. The fill pattern wraps around after 255.
    Bytes large(4 << 20);
    std::iota(large.begin(), large.end(), std::uint8_t{3});
    ASSERT_TRUE(client->Send(Buffer(std::span<const std::uint8_t>(large))));
    ASSERT_TRUE(client->Send(Buffer(std::span<const std::uint8_t>(BytesOf("coin")))));
    // Has to read at the same time: with nobody taking bytes, the Client could not write them all
    // and WaitAllSent would not return.
    auto arrived = std::async(std::launch::async, [&] { return ReceiveUpTo(partner, large.size() + 4); });

    bool allSent = false;
    ExpectFinishesPromptly("WaitAllSent", [&] { allSent = client->WaitAllSent(); });
    EXPECT_TRUE(allSent);
    // Being written is not the same as having arrived, so the 4194304 + 4 bytes are counted at the
    // partner too.
    EXPECT_EQ(arrived.get().size(), large.size() + 4);
}

TEST_F(ClientTest, AbortWaitReleasesWaitAllSent)
{
    Call();
    // Cannot be sent, as nobody listens, so only abortWait can end the wait.
    ASSERT_TRUE(client->Send(Buffer(4u)));
    std::thread teardown([&] { client->abortWait.Set(); });

    // Starts as true, so the false expected below has to come from WaitAllSent.
    bool allSent = true;
    ExpectFinishesPromptly("WaitAllSent", [&] { allSent = client->WaitAllSent(); });
    teardown.join();
    EXPECT_FALSE(allSent);
    // The released waiter has used up the signal, and a later wait is not cut short by it.
    EXPECT_FALSE(client->abortWait.WaitFor(0ms));
}

// Nobody listens, so the Client is still calling when the wait is let go; the
// release is used up by that one waiter, and the call goes on to connect.
TEST_F(ClientTest, AbortWaitReleasesAWaitForTheConnectionAndTheCallGoesOn)
{
    Call();
    std::thread teardown([&] { client->abortWait.Set(); });
    // Gives 1 for the abort and 0 for the connection, following the order of the list.
    const auto waitForConnection = [&] {
        std::optional<std::size_t> reason;
        ExpectFinishesPromptly("the wait for the connection",
                               [&] { reason = vorn::net::WaitForAny({&client->connectedEvent, &client->abortWait}); });
        return reason;
    };
    EXPECT_EQ(waitForConnection(), 1u);
    teardown.join();
    EXPECT_FALSE(client->abortWait.WaitFor(0ms)) << "one waiter is released, not the next";

    const auto listener = ListenOnGamePort();
    const auto partner = AcceptCaller(listener);
    ASSERT_TRUE(partner.IsOpen());
    EXPECT_EQ(waitForConnection(), 0u);
}

// The reach function brings the Client into the named state. Listener and partner belong to the
// test and are passed by reference, so sockets opened there stay open while the destructor runs.
struct DestructorCase {
    const char* state;
    std::function<void(vorn::net::SocketHandle& listener, vorn::net::SocketHandle& partner, Client& client)> reach;
};

class ClientDestructor : public ClientTest, public ::testing::WithParamInterface<DestructorCase> {};

TEST_P(ClientDestructor, ReturnsPromptly)
{
    vorn::net::SocketHandle listener, partner;
    Call();
    // A failed ASSERT inside reach only leaves reach, so this wrapper is needed to stop the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(GetParam().reach(listener, partner, *client));
    Destroy();
}

// Has the signature of a reach function, so it serves as a case of its own and as the first step
// of others.
void Connect(vorn::net::SocketHandle& listener, vorn::net::SocketHandle& partner, Client& client)
{
    listener = ListenOnGamePort();
    partner = AcceptCaller(listener);
    ASSERT_TRUE(partner.IsOpen());
    ASSERT_TRUE(client.connectedEvent.WaitFor(patience));
}

INSTANTIATE_TEST_SUITE_P(
    States, ClientDestructor,
    ::testing::Values(
        DestructorCase{"StillCalling", [](auto&, auto&, Client&) {}},
        DestructorCase{"StillCallingWithQueuedBuffers",
                       [](auto&, auto&, Client& client) {
                           ASSERT_TRUE(client.Receive(Buffer(4u)));
                           ASSERT_TRUE(client.Send(Buffer(4u)));
                       }},
        DestructorCase{"ConnectedAndIdle", Connect},
        DestructorCase{"WaitingForBytes",
                       [](auto& listener, auto& partner, Client& client) {
                           Connect(listener, partner, client);
                           ASSERT_TRUE(client.Receive(Buffer(13u)));
                       }},
        DestructorCase{"WithUnsentBytes",
                       [](auto& listener, auto& partner, Client& client) {
                           Connect(listener, partner, client);
                           // The partner never reads these 8 MiB, so the destructor must give up
                           // on a send that cannot finish.
                           ASSERT_TRUE(client.Send(Buffer(8u << 20)));
                       }},
        DestructorCase{"AfterThePartnerLeft",
                       [](auto& listener, auto& partner, Client& client) {
                           Connect(listener, partner, client);
                           ASSERT_TRUE(client.Receive(Buffer(4u)));
                           partner.Close();
                           // Waits until the loss has been reported, so the destructor meets a
                           // connection that has already ended.
                           ASSERT_TRUE(Calls::WaitForCloses(1));
                       }}),
    [](const auto& info) { return std::string(info.param.state); });

} // namespace
} // namespace quillet::testing
