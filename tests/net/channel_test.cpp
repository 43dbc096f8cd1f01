// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/channel.h"
#include "net/network_error.h"
#include "tests/net/support/expect_network_error.h"
#include "tests/net/support/hooked_calls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <numeric>
#include <vector>

namespace vorn::net {
namespace {

using quillet::testing::ExpectNetworkError;
using Bytes = std::vector<std::uint8_t>;

// A Channel on one end of a local stream pair; the test writes and reads the other end.
class ChannelTest : public ::testing::Test {
protected:
    // The two ends are connected from the start, so no address, port or worker is needed, and each
    // step runs on the test's own thread.
    void SetUp() override
    {
        int ends[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        channel.socket = SocketHandle(ends[0]);
        partner = SocketHandle(ends[1]);
    }

    void PartnerSends(const Bytes& bytes)
    {
        ASSERT_EQ(::send(partner.Get(), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }

    Channel channel;
    SocketHandle partner;
};

TEST_F(ChannelTest, FillsAReceiveBufferFromTwoPieces)
{
    // The queue gets a copy that shares its bytes with this one, so the test can read the result
    // here even after the queue has dropped its entry.
    const Buffer buffer(13u);
    channel.receiveQueue.push_back(buffer);

    PartnerSends({'k', 'i', 'l', 'l', ' '});
    // False means the front buffer is not finished yet: 5 of 13 bytes are in, and the count
    // remembers where the next piece goes. The 8 bytes sent next complete it.
    EXPECT_FALSE(channel.ReceiveStep());
    EXPECT_EQ(channel.receivedBytes, 5u);

    PartnerSends({'s', 'e', 'r', 'v', 'e', 'r', '1', 0});
    EXPECT_TRUE(channel.ReceiveStep());
    EXPECT_FALSE(channel.peerClosed);
    const Bytes expected{'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r', '1', 0};
    EXPECT_EQ(Bytes(buffer.Bytes().begin(), buffer.Bytes().end()), expected);

    // A finished buffer stays at the front until the caller pops it, which also sets the count
    // back to 0 for the next buffer.
    channel.PopReceived();
    EXPECT_TRUE(channel.receiveQueue.empty());
    EXPECT_EQ(channel.receivedBytes, 0u);
}

TEST_F(ChannelTest, SplitsOneSendBetweenConsecutiveReceiveBuffers)
{
    Bytes sent(24);
    std::iota(sent.begin(), sent.end(), std::uint8_t{1});
    PartnerSends(sent);
    const Buffer prefix(4u), body(20u);
    channel.receiveQueue = {prefix, body};

    // A step may read no more than the front buffer still lacks. Of the bytes 1 to 24, the first
    // step takes 1 to 4 and leaves 5 to 24 in the socket for the body.
    EXPECT_TRUE(channel.ReceiveStep());
    channel.PopReceived();
    EXPECT_TRUE(channel.ReceiveStep());

    EXPECT_EQ(Bytes(prefix.Bytes().begin(), prefix.Bytes().end()), Bytes(sent.begin(), sent.begin() + 4));
    EXPECT_EQ(Bytes(body.Bytes().begin(), body.Bytes().end()), Bytes(sent.begin() + 4, sent.end()));
}

TEST_F(ChannelTest, ReportsThePartnersCloseAsCompleteWithPeerClosed)
{
    channel.receiveQueue.push_back(Buffer(13u));
    PartnerSends({1, 2, 3, 4, 5});
    partner.Close();

    // The 5 bytes sent before the close are still delivered first. Only the next step meets the
    // end of the stream and returns true with 8 bytes missing, so a caller has to look at
    // peerClosed before it takes true to mean a full buffer.
    EXPECT_FALSE(channel.ReceiveStep());
    EXPECT_TRUE(channel.ReceiveStep());
    EXPECT_TRUE(channel.peerClosed);
}

TEST_F(ChannelTest, ContinuesASendThatTheSocketTookInParts)
{
    const int small = 4096;
    // A small send buffer together with a non-blocking socket makes the kernel accept only part of
    // the 256 KiB at a time.
    ASSERT_EQ(::setsockopt(channel.socket.Get(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
    ASSERT_EQ(::fcntl(channel.socket.Get(), F_SETFL, O_NONBLOCK), 0);
    Bytes sent(256 * 1024);
    std::iota(sent.begin(), sent.end(), std::uint8_t{0});
    channel.sendQueue.push_back(Buffer(std::span<const std::uint8_t>(sent)));

    Bytes arrived;
    // Empties the partner's side without blocking, which makes room so that the next poll can
    // report the socket writable.
    const auto collect = [&] {
        std::uint8_t piece[65536];
        for (ssize_t n; (n = ::recv(partner.Get(), piece, sizeof piece, MSG_DONTWAIT)) > 0;)
            arrived.insert(arrived.end(), piece, piece + n);
    };
    int steps = 0;
    // The increment also runs after the completing step, so steps is the number of SendStep calls;
    // more than one proves that the send was resumed.
    for (bool complete = false; !complete; ++steps) {
        pollfd writable{.fd = channel.socket.Get(), .events = POLLOUT, .revents = 0};
        ASSERT_EQ(::poll(&writable, 1, 5000), 1);
        complete = channel.SendStep();
        collect();
    }
    collect();

    EXPECT_GT(steps, 1);
    EXPECT_EQ(arrived, sent);
}

TEST_F(ChannelTest, ReportsAFailedReadAndWriteAsNetworkErrors)
{
    channel.receiveQueue.push_back(Buffer(4u));
    channel.sendQueue.push_back(Buffer(4u));
    // With its own sending side shut, the socket refuses a write with EPIPE although the partner
    // is still open.
    ASSERT_EQ(::shutdown(channel.socket.Get(), SHUT_WR), 0);
    ASSERT_EQ(::fcntl(channel.socket.Get(), F_SETFL, O_NONBLOCK), 0);

    // Sending after our own shutdown must fail, not end the process with SIGPIPE.
    ExpectNetworkError([&] { channel.SendStep(); }, "error on sending data", EPIPE);
    // Stays in force to the end of the test, so the read below fails without a real reset from the
    // partner.
    quillet::testing::FailingCall reset(quillet::testing::HookedCall::recv, ECONNRESET);
    ExpectNetworkError([&] { channel.ReceiveStep(); }, "error on receiving data", ECONNRESET);
}

// A call cut short by a signal, or a socket that turns out not to be ready after
// all, moves nothing and breaks nothing: the next step goes on where this one stood.
struct RetryCase {
    const char* name;
    int error;
};

// ChannelTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ChannelRetry : public ChannelTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(ChannelRetry, AReadThatMustBeTriedAgainKeepsTheConnection)
{
    const Buffer buffer(5u);
    channel.receiveQueue.push_back(buffer);
    // Two of the five bytes are already waiting when the read is made to fail, so losing them
    // would spoil the final comparison.
    PartnerSends({'h', 'e'});
    {
        // The failure ends with this block, and the steps after it reach the real socket.
        quillet::testing::FailingCall failing(quillet::testing::HookedCall::recv, GetParam().error);
        EXPECT_FALSE(channel.ReceiveStep());
        EXPECT_EQ(channel.receivedBytes, 0u);
        EXPECT_FALSE(channel.peerClosed);
    }
    // Still false, because only 2 of the 5 bytes have come.
    EXPECT_FALSE(channel.ReceiveStep());
    PartnerSends({'l', 'l', 'o'});
    EXPECT_TRUE(channel.ReceiveStep());
    EXPECT_FALSE(channel.peerClosed);
    EXPECT_EQ(Bytes(buffer.Bytes().begin(), buffer.Bytes().end()), (Bytes{'h', 'e', 'l', 'l', 'o'}));
}

TEST_P(ChannelRetry, AWriteThatMustBeTriedAgainKeepsTheConnection)
{
    const Bytes sent{'p', 'o', 'n', 'g'};
    channel.sendQueue.push_back(Buffer(std::span<const std::uint8_t>(sent)));
    {
        // Nothing was taken from the buffer, so sentBytes must stay 0 and the next step must begin
        // at the first byte.
        quillet::testing::FailingCall failing(quillet::testing::HookedCall::send, GetParam().error);
        EXPECT_FALSE(channel.SendStep());
        EXPECT_EQ(channel.sentBytes, 0u);
    }
    EXPECT_TRUE(channel.SendStep());
    Bytes arrived(sent.size());
    // MSG_WAITALL holds the call until all four bytes are there, so a short read cannot pass for a
    // missing byte.
    ASSERT_EQ(::recv(partner.Get(), arrived.data(), arrived.size(), MSG_WAITALL), static_cast<ssize_t>(sent.size()));
    EXPECT_EQ(arrived, sent);
}

INSTANTIATE_TEST_SUITE_P(Errors, ChannelRetry,
                         ::testing::Values(RetryCase{"Interrupted", EINTR}, RetryCase{"WouldBlock", EAGAIN}),
                         [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorn::net
