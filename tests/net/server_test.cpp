// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/net/support/expect_network_error.h"
#include "tests/net/support/hooked_calls.h"
#include "tests/net/support/peers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <future>
#include <string>

namespace quillet::testing {
namespace {

using vorn::net::Buffer;
using vorn::net::Server;

// Drives a real Server over loopback TCP, with a plain socket as the partner, and checks what its
// callbacks report and what it leaves behind. A typical exchange builds the Server with Listen(),
// calls it with CallGamePort(), waits for onConnect, queues a buffer with Receive() and waits
// until it is reported filled. Those waits are needed because the worker reports from a thread of
// its own. The callbacks store their results in static state of Calls, so SetUp clears it before
// each test, and within one test the counts add up even across two Servers.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override { Calls::Reset(); }

    void Destroy()
    {
        ExpectFinishesPromptly("the Server's destructor", [this] { server.reset(); });
    }

    void Listen() { server = std::make_unique<Server>(Calls::OnConnect, Calls::OnReceive, Calls::OnClose); }

    std::unique_ptr<Server> server;
};

TEST_F(ServerTest, RefusesBuffersUntilAPartnerHasConnected)
{
    Listen();
    EXPECT_FALSE(server->Send(Buffer(4u)));
    EXPECT_FALSE(server->Receive(Buffer(4u)));

    // The handshake completes in the kernel, so this can return before the worker has accepted the
    // connection. Receive() may still answer false until onConnect has been recorded.
    const auto partner = CallGamePort();
    ASSERT_TRUE(Calls::WaitForConnects(1));
    EXPECT_TRUE(server->Receive(Buffer(4u)));
    SendAll(partner, BytesOf("ping"));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), BytesOf("ping"));
}

TEST_F(ServerTest, ServesOnlyTheFirstCallerAndRefusesLaterOnes)
{
    Listen();
    auto first = CallGamePort();
    ASSERT_TRUE(Calls::WaitForConnects(1));
    // Nobody will accept a later caller, so it learns so at once instead of waiting in
    // the backlog.
    EXPECT_TRUE(CallIsRefused());
    SendAll(first, BytesOf("AAAA"));

    ASSERT_TRUE(server->Receive(Buffer(4u)));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), BytesOf("AAAA"));
    ASSERT_TRUE(server->Send(Buffer(std::span<const std::uint8_t>(BytesOf("hi")))));
    EXPECT_EQ(ReceiveUpTo(first, 2), BytesOf("hi"));

    ASSERT_TRUE(server->Receive(Buffer(4u)));
    first.Close();
    ASSERT_TRUE(Calls::WaitForCloses(1));
    // Losing its partner does not make the Server listen again, so a new caller is still turned
    // away.
    EXPECT_TRUE(CallIsRefused());
    Destroy();
    EXPECT_EQ(Calls::Connects(), 1);
}

class ServerCaller : public ServerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ServerCaller, IsServedOverEitherFamily)
{
    if (GetParam() == AF_INET6 && !LoopbackHasIpv6())
        GTEST_SKIP() << "IPv6 is switched off in this network namespace";
    Listen();
    const auto partner = CallGamePort(GetParam());
    ASSERT_TRUE(Calls::WaitForConnects(1));
    ASSERT_TRUE(server->Receive(Buffer(4u)));
    SendAll(partner, BytesOf("coin"));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), BytesOf("coin"));
}

INSTANTIATE_TEST_SUITE_P(Families, ServerCaller, ::testing::Values(AF_INET, AF_INET6),
                         [](const auto& info) { return info.param == AF_INET6 ? "IPv6" : "IPv4"; });

// One way for IPv6 to be missing: socket() knows no such family, or it succeeds and bind() finds
// no such address.
struct NoIpv6Case {
    const char* name;
    HookedCall call;
    int error;
};

void PrintTo(const NoIpv6Case& c, std::ostream* out)
{
    *out << c.name;
}

class ServerWithoutIpv6 : public ServerTest, public ::testing::WithParamInterface<NoIpv6Case> {};

TEST_P(ServerWithoutIpv6, ListensForIpv4Callers)
{
    {
        // Limited to AF_INET6, so the IPv4 socket and its bind() still succeed.
        const FailingCall noIpv6(GetParam().call, GetParam().error, AF_INET6);
        const std::size_t descriptors = OpenDescriptorCount();
        Listen();
        ASSERT_TRUE(noIpv6.WaitForFailures(1));
        // Only the listening socket and the worker's waker are new.
        EXPECT_EQ(OpenDescriptorCount(), descriptors + 2);
    }
    const auto partner = CallGamePort(AF_INET);
    EXPECT_TRUE(Calls::WaitForConnects(1));
}

INSTANTIATE_TEST_SUITE_P(Failures, ServerWithoutIpv6,
                         ::testing::Values(NoIpv6Case{"NoIpv6Sockets", HookedCall::socket, EAFNOSUPPORT},
                                           NoIpv6Case{"NoIpv6Address", HookedCall::bind, EADDRNOTAVAIL}),
                         [](const auto& info) { return std::string(info.param.name); });

// onConnect runs without the Server's lock: a handler that waits for something else
// must not hold up the Server's other callers.
std::shared_future<void> connectHandlerReleased;

void WaitInConnectHandler()
{
    connectHandlerReleased.wait();
}

TEST_F(ServerTest, ABlockingConnectHandlerLeavesSendAndReceiveFree)
{
    std::promise<void> release;
    // Set before the Server exists, because the handler reads it from another thread and has no
    // argument through which to receive it.
    connectHandlerReleased = release.get_future().share();
    server = std::make_unique<Server>(WaitInConnectHandler, Calls::OnReceive, Calls::OnClose);
    const auto partner = CallGamePort();

    bool queued = false;
    ExpectFinishesPromptly("Receive during a blocking onConnect", [&] {
        // WaitInConnectHandler records nothing, so there is no connect count to wait for.
        // Receive() answers false until the partner is connected, hence the retries; if it blocked
        // on the handler instead, the time limit would end the program.
        while (!(queued = server->Receive(Buffer(4u))))
            std::this_thread::yield();
    });
    release.set_value();
    SendAll(partner, BytesOf("coin"));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_TRUE(queued);
}

TEST_F(ServerTest, BindFailsWhenAnotherProgramHoldsThePortAndLeavesNothingOpen)
{
    const auto otherProgram = ListenOnGamePort();
    const std::size_t descriptors = OpenDescriptorCount();
    ExpectNetworkError([this] { Listen(); }, "bind() failure", EADDRINUSE);
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

TEST_F(ServerTest, ListensAgainRightAfterAnEarlierServerWithConnections)
{
    Listen();
    auto partner = CallGamePort();
    ASSERT_TRUE(Calls::WaitForConnects(1));
    Destroy();
    EXPECT_TRUE(SeesClose(partner));
    // A close that the Server itself brings about is not reported through onClose.
    EXPECT_EQ(Calls::Closes(), 0);

    Listen();
    partner = CallGamePort();
    // The count was not reset in between: the first Server's connection made it 1, this one's
    // makes it 2.
    EXPECT_TRUE(Calls::WaitForConnects(2));
}

struct DestructorCase {
    const char* state;
    // Brings the Server into the state and puts the sockets it opens into partners, which keeps
    // them open while the destructor runs.
    std::function<void(std::vector<vorn::net::SocketHandle>& partners, Server& server)> reach;
};

class ServerDestructor : public ServerTest, public ::testing::WithParamInterface<DestructorCase> {};

TEST_P(ServerDestructor, ReturnsPromptly)
{
    Listen();
    std::vector<vorn::net::SocketHandle> partners;
    // An ASSERT_ macro inside reach only leaves the function it stands in; this check ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(GetParam().reach(partners, *server));
    Destroy();
}

void Connected(std::vector<vorn::net::SocketHandle>& partners, Server&)
{
    partners.push_back(CallGamePort());
    ASSERT_TRUE(Calls::WaitForConnects(1));
}

INSTANTIATE_TEST_SUITE_P(
    States, ServerDestructor,
    ::testing::Values(
        DestructorCase{"Listening", [](auto&, Server&) {}},
        DestructorCase{"ConnectedAndIdle", Connected},
        DestructorCase{"WaitingForBytes",
                       [](auto& partners, Server& server) {
                           Connected(partners, server);
                           ASSERT_TRUE(server.Receive(Buffer(13u)));
                       }},
        DestructorCase{"WithUnsentBytes",
                       [](auto& partners, Server& server) {
                           Connected(partners, server);
                           // 8u << 20 is 8,388,608 bytes. The partner reads none of them, so no
                           // more can leave than the socket buffers take.
                           ASSERT_TRUE(server.Send(Buffer(8u << 20)));
                       }},
        DestructorCase{"AfterThePartnerLeft",
                       [](auto& partners, Server& server) {
                           Connected(partners, server);
                           ASSERT_TRUE(server.Receive(Buffer(4u)));
                           partners.back().Close();
                           ASSERT_TRUE(Calls::WaitForCloses(1));
                       }}),
    [](const auto& info) { return std::string(info.param.state); });

} // namespace
} // namespace quillet::testing
