// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two real copies of the game, -s and -c on the offscreen platform, play each
// other while the test stands between them: the client copy calls the game port
// of a second namespace, where the test listens, and the test calls the server
// copy; every message is relayed and every answer judged on the way.
#include "netgame/wire.h"
#include "tests/net/support/raw_partner.h"
#include "tests/netgame/support/far_namespace.h"
#include "tests/netgame/support/self_play_referee.h"
#include "tests/netgame/support/self_play_wire.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;
using quillet::testing::AcceptCaller;
using quillet::testing::Bytes;
using quillet::testing::CallUntilAnswered;
using quillet::testing::Child;
using quillet::testing::FarNamespace;
using quillet::testing::ListenOnGamePort;
using quillet::testing::ReadAnswerMessage;
using quillet::testing::ReceiveUpTo;
using quillet::testing::SeesClose;
using quillet::testing::SelfPlayReferee;
using quillet::testing::SendAll;
using quillet::testing::SendAnswerMessage;
using quillet::testing::WaitForBytes;
using Side = SelfPlayReferee::Side;
using vorn::net::SocketHandle;

// A bound for a copy that is stuck, not a measure of speed: a computer's turn under
// the thread sanitizer, on a machine loaded by other tests, has taken over a minute.
constexpr auto turnPatience = 300s;
constexpr auto startPatience = 30s;

std::unique_ptr<Child> startCopy(const char* option)
{
    const char* tsan = std::getenv("TSAN_OPTIONS");
    return std::make_unique<Child>(
        std::vector<std::string>{QUILLET_PROGRAM, option},
        // A tenth of the pauses between turns: the copies' play is under test here,
        // not the pace (the self-play tests with one copy keep it).
        std::vector<std::string>{"QT_QPA_PLATFORM=offscreen", "QUILLET_PACE=10",
                                 std::string("TSAN_OPTIONS=") + (tsan ? tsan : "") + ":ignore_noninstrumented_modules=1"});
}

struct SelfPlayCopies : testing::Test {
    FarNamespace far;
    SocketHandle listener, client, server;  // the test's ends
    std::unique_ptr<Child> clientCopy, serverCopy;
    SelfPlayReferee referee;

    void SetUp() override
    {
        if (!far.ready()) GTEST_SKIP() << far.failure();
    }

    // The client copy, in the far namespace, calls 127.0.0.1 there.
    void startClientCopy()
    {
        far.start([this] {
            clientCopy = startCopy("-c");
            listener = ListenOnGamePort();
        });
        far.join();
        ASSERT_TRUE(clientCopy->started());
    }
    void acceptClientCopy()
    {
        const auto until = std::chrono::steady_clock::now() + startPatience;
        while (!client.IsOpen() && std::chrono::steady_clock::now() < until) client = AcceptCaller(listener);
        ASSERT_TRUE(client.IsOpen()) << "the client copy never called";
    }
    void startServerCopy()
    {
        serverCopy = startCopy("-s");
        ASSERT_TRUE(serverCopy->started());
        server = CallUntilAnswered(std::chrono::duration_cast<std::chrono::seconds>(startPatience));
        ASSERT_TRUE(server.IsOpen()) << "the server copy never listened";
    }

    void relayInitCommand()
    {
        ASSERT_TRUE(WaitForBytes(server, turnPatience));
        const Bytes init = ReceiveUpTo(server, wire::initCommandSize);
        const std::optional<bool> clientFirst = wire::readInitCommand(init);
        ASSERT_TRUE(clientFirst) << "no init command from the server copy";
        referee.begin(*clientFirst);
        SendAll(client, init);
    }

    // Relays one answer of the side to move, after judging it.
    void relayOneAnswer()
    {
        const Side from = *referee.toMove();
        const SocketHandle& source = from == Side::server ? server : client;
        const SocketHandle& target = from == Side::server ? client : server;
        ASSERT_TRUE(WaitForBytes(source, turnPatience)) << "the " << nameOf(from) << " copy did not answer";
        const std::optional<Answer> answer = ReadAnswerMessage(source);
        ASSERT_TRUE(answer) << "no answer from the " << nameOf(from) << " copy";
        const std::optional<std::string> fault = referee.judge(from, *answer);
        ASSERT_FALSE(fault) << "the " << nameOf(from) << " copy, answer " << referee.answers() + 1 << ": " << *fault;
        // The side that waits has nothing to answer yet.
        ASSERT_FALSE(WaitForBytes(target, 0ms)) << "the " << nameOf(from == Side::server ? Side::client : Side::server)
                                                << " copy sent out of turn";
        SendAnswerMessage(target, *answer);
    }

    int gamesOver() const { return referee.goals() + referee.stalls(); }
};

TEST_F(SelfPlayCopies, TheClientStartedFirstPlaysGameAfterGameWithTheServerByTheRules)
{
    startClientCopy();
    if (HasFatalFailure()) return;
    acceptClientCopy();
    if (HasFatalFailure()) return;
    startServerCopy();
    if (HasFatalFailure()) return;
    relayInitCommand();
    if (HasFatalFailure()) return;
    while (gamesOver() < 5) {
        relayOneAnswer();
        if (HasFatalFailure()) return;
    }
    // Mid-game: the server copy is closed, and the client copy is left alone.
    relayOneAnswer();
    relayOneAnswer();
    if (HasFatalFailure()) return;
    serverCopy->end();
    EXPECT_TRUE(SeesClose(server));
    ::shutdown(client.Get(), SHUT_WR);
    EXPECT_TRUE(SeesClose(client)) << "the client copy ends its side of the connection";
    EXPECT_TRUE(clientCopy->running()) << "the client copy runs on";
    EXPECT_GE(referee.goals(), 4) << "games end in goals, hardly ever in a stall";
}

} // namespace
