#include "tests/net/support/expect_network_error.h"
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

    const auto partner = CallGamePort();
    ASSERT_TRUE(Calls::WaitForConnects(1));
    EXPECT_TRUE(server->Receive(Buffer(4u)));
    SendAll(partner, BytesOf("ping"));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), BytesOf("ping"));
}

TEST_F(ServerTest, ServesOnlyTheFirstCaller)
{
    Listen();
    const auto first = CallGamePort();
    ASSERT_TRUE(Calls::WaitForConnects(1));
    // The system completes the second call in the backlog; nobody ever accepts it.
    const auto second = CallGamePort();
    SendAll(second, BytesOf("BBBB"));
    SendAll(first, BytesOf("AAAA"));

    ASSERT_TRUE(server->Receive(Buffer(4u)));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), BytesOf("AAAA"));
    ASSERT_TRUE(server->Send(Buffer(std::span<const std::uint8_t>(BytesOf("hi")))));
    EXPECT_EQ(ReceiveUpTo(first, 2), BytesOf("hi"));
    EXPECT_TRUE(NothingToRead(second));

    Destroy();
    EXPECT_EQ(Calls::Connects(), 1);
}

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
    connectHandlerReleased = release.get_future().share();
    server = std::make_unique<Server>(WaitInConnectHandler, Calls::OnReceive, Calls::OnClose);
    const auto partner = CallGamePort();

    bool queued = false;
    ExpectFinishesPromptly("Receive during a blocking onConnect", [&] {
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
    EXPECT_EQ(Calls::Closes(), 0);

    Listen();
    partner = CallGamePort();
    EXPECT_TRUE(Calls::WaitForConnects(2));
}

struct DestructorCase {
    const char* state;
    std::function<void(std::vector<vorn::net::SocketHandle>& partners, Server& server)> reach;
};

class ServerDestructor : public ServerTest, public ::testing::WithParamInterface<DestructorCase> {};

TEST_P(ServerDestructor, ReturnsPromptly)
{
    Listen();
    std::vector<vorn::net::SocketHandle> partners;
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
                           ASSERT_TRUE(server.Send(Buffer(8u << 20)));
                       }},
        DestructorCase{"AfterThePartnerLeft",
                       [](auto& partners, Server& server) {
                           Connected(partners, server);
                           ASSERT_TRUE(server.Receive(Buffer(4u)));
                           partners.back().Close();
                           ASSERT_TRUE(Calls::WaitForCloses(1));
                       }},
        DestructorCase{"WithASecondCallerWaiting",
                       [](auto& partners, Server& server) {
                           Connected(partners, server);
                           partners.push_back(CallGamePort());
                       }}),
    [](const auto& info) { return std::string(info.param.state); });

} // namespace
} // namespace quillet::testing
