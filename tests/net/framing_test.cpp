// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What both ends of a connection promise about the bytes, checked for the Server and the
// Client alike against a raw partner.
#include "tests/net/support/hooked_calls.h"
#include "tests/net/support/peers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <numeric>
#include <stdexcept>

namespace quillet::testing {
namespace {

using vorn::net::Buffer;

// Runs each test once per type in Sides, with the endpoint reached through IPeer and the other end
// held as a plain socket, so the bytes on the wire can be set and read exactly. Tests queue
// Buffers from the main thread, and the callbacks record what arrives in Calls, whose waits tell
// the test when to look. Derived fixtures replace the receive callback or add conditions before
// connecting. Destroying the side before counting closes catches a second onClose from the
// destructor.
Buffer BufferOf(const Bytes& bytes)
{
    return Buffer(std::span<const std::uint8_t>(bytes));
}

Bytes Concatenated(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

template <typename Side>
class Framing : public ::testing::Test {
protected:
    // The callback is chosen here and not in a constructor, where the virtual call would not yet
    // reach a derived fixture's override.
    void SetUp() override
    {
        Calls::Reset();
        ASSERT_NO_FATAL_FAILURE(side.Connect(OnReceive()));
    }
    // Tests that destroy the side themselves come through here a second time, so Side::Destroy has
    // to accept repeated calls.
    void TearDown() override { Destroy(); }

    // The callback the test's connection starts with.
    virtual vorn::net::IPeer::BufferCallback OnReceive() { return Calls::OnReceive; }

    void Destroy()
    {
        ExpectFinishesPromptly("the destructor", [this] { side.Destroy(); });
    }

    vorn::net::IPeer& peer() { return side.Peer(); }

    Side side;
};

TYPED_TEST_SUITE(Framing, Sides, SideNames);

TYPED_TEST(Framing, OneSendFillsConsecutiveReceiveBuffersInOrder)
{
    Bytes sent(24);
    std::iota(sent.begin(), sent.end(), std::uint8_t{1});
    // The 24 bytes sent below match 4 + 20, so one send has to be split at the border of the two
    // Buffers.
    ASSERT_TRUE(this->peer().Receive(Buffer(4u)));
    ASSERT_TRUE(this->peer().Receive(Buffer(20u)));
    SendAll(this->side.partner, sent);

    ASSERT_TRUE(Calls::WaitForReceived(2));
    EXPECT_EQ(Calls::Received(),
              (std::vector<Bytes>{Bytes(sent.begin(), sent.begin() + 4), Bytes(sent.begin() + 4, sent.end())}));
}

TYPED_TEST(Framing, BytesWaitInTheSocketUntilAReceiveIsQueued)
{
    const Bytes early = BytesOf("coin123");
    SendAll(this->side.partner, early);
    // A round trip the other way: the worker has been busy since the bytes came.
    ASSERT_TRUE(this->peer().Send(BufferOf(BytesOf("x"))));
    ASSERT_EQ(ReceiveUpTo(this->side.partner, 1), BytesOf("x"));
    EXPECT_TRUE(Calls::Received().empty());

    ASSERT_TRUE(this->peer().Receive(Buffer(7u)));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), early);
}

TYPED_TEST(Framing, PartnerClosingDuringAReceiveEndsTheConnectionOnce)
{
    ASSERT_TRUE(this->peer().Receive(Buffer(13u)));
    // Only 5 of the 13 bytes arrive before the close. The partly filled Buffer must not reach the
    // receive callback, hence the empty list at the end.
    SendAll(this->side.partner, BytesOf("kill "));
    this->side.partner.Close();

    ASSERT_TRUE(Calls::WaitForCloses(1));
    EXPECT_FALSE(this->peer().Send(BufferOf(BytesOf("late"))));
    EXPECT_FALSE(this->peer().Receive(Buffer(4u)));
    // After this no callback can follow, which makes the count of one final.
    this->Destroy();
    EXPECT_TRUE(Calls::Received().empty());
    EXPECT_EQ(Calls::Closes(), 1);
}

TYPED_TEST(Framing, EmptyBuffersAreRefusedAndLeaveTheQueuesAlone)
{
    EXPECT_FALSE(this->peer().Send(Buffer()));
    EXPECT_FALSE(this->peer().Receive(Buffer(0u)));

    // If a refused Buffer had stayed in the queue, it would stand ahead of this one and the four
    // bytes would not arrive as expected.
    ASSERT_TRUE(this->peer().Receive(Buffer(4u)));
    SendAll(this->side.partner, BytesOf("1234"));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    EXPECT_EQ(Calls::Received().front(), BytesOf("1234"));
    EXPECT_EQ(Calls::Closes(), 0);
}

TYPED_TEST(Framing, SendBuffersArriveWholeAndInQueueOrder)
{
    // 1 MiB between two short Buffers makes it likely that the middle one is written in several
    // parts. The last must still wait for its end, for 5 + 1048576 + 3 bytes in order.
    Bytes large(1 << 20);
    std::iota(large.begin(), large.end(), std::uint8_t{7});
    const Bytes first = BytesOf("first"), last = BytesOf("end");
    for (const Bytes* bytes : std::initializer_list<const Bytes*>{&first, &large, &last})
        ASSERT_TRUE(this->peer().Send(BufferOf(*bytes)));

    const Bytes expected = Concatenated({first, large, last});
    EXPECT_EQ(ReceiveUpTo(this->side.partner, expected.size()), expected);
}

TYPED_TEST(Framing, APartnerResetEndsTheConnectionOnce)
{
    ASSERT_TRUE(this->peer().Receive(Buffer(4u)));
    // A reset reaches the worker as an error and not as the end of the stream, yet the outcome
    // must be the same: one onClose, and further sends refused.
    ResetConnection(this->side.partner);

    ASSERT_TRUE(Calls::WaitForCloses(1));
    EXPECT_FALSE(this->peer().Send(BufferOf(BytesOf("late"))));
    this->Destroy();
    EXPECT_EQ(Calls::Closes(), 1);
}

// Reads length-prefixed messages the way the game does: a 4-byte little-endian count,
// then a Buffer of that many bytes, each asked for from inside the callback.
void ReceiveLengthPrefixed(Buffer buffer)
{
    // The size alone tells a prefix from a body, so the bodies used with this callback must not be
    // 4 bytes long; here they are 5 and 3.
    if (buffer.Count() == 4) {
        const auto b = buffer.Bytes();
        // The bytes 5, 0, 0, 0 give 5. The top byte is widened to unsigned first, because shifting
        // it by 24 as an int could run into the sign bit.
        const std::uint32_t count = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        // A plain function has no access to the fixture, so it finds its connection through the
        // shared pointer in Calls.
        Calls::peer.load()->Receive(Buffer(count));
    } else {
        Calls::OnReceive(buffer);
        Calls::peer.load()->Receive(Buffer(4u));
    }
}

template <typename Side>
class LengthPrefixed : public Framing<Side> {
    vorn::net::IPeer::BufferCallback OnReceive() override { return ReceiveLengthPrefixed; }
};
TYPED_TEST_SUITE(LengthPrefixed, Sides, SideNames);

TYPED_TEST(LengthPrefixed, CallbackAsksForEachBodyAndTheNextPrefix)
{
    // Only the first prefix is asked for from outside; each later Buffer is queued by the callback
    // itself.
    ASSERT_TRUE(this->peer().Receive(Buffer(4u)));
    SendAll(this->side.partner, Concatenated({{5, 0, 0, 0}, BytesOf("hello"), {3, 0, 0, 0}, BytesOf("abc")}));

    ASSERT_TRUE(Calls::WaitForReceived(2));
    EXPECT_EQ(Calls::Received(), (std::vector<Bytes>{BytesOf("hello"), BytesOf("abc")}));
}

// A window program may hold more descriptors than select() can watch (1024).
template <typename Side>
class HighDescriptors : public Framing<Side> {
protected:
    void SetUp() override
    {
        // Checked before the base SetUp connects, so a process with a low descriptor limit skips
        // the test without opening a connection.
        if (!lowTaken.Holds())
            GTEST_SKIP() << "this process may not open 1100 descriptors";
        Framing<Side>::SetUp();
    }

    // Built with the fixture and thus before SetUp. The low numbers are then in use, and the
    // sockets of the connection get numbers above 1024.
    LowDescriptorsTaken lowTaken{1100};
};
TYPED_TEST_SUITE(HighDescriptors, Sides, SideNames);

TYPED_TEST(HighDescriptors, AreServedLikeAnyOther)
{
    ASSERT_TRUE(this->peer().Receive(Buffer(4u)));
    SendAll(this->side.partner, BytesOf("ping"));
    ASSERT_TRUE(Calls::WaitForReceived(1));
    ASSERT_TRUE(this->peer().Send(BufferOf(BytesOf("pong"))));
    EXPECT_EQ(ReceiveUpTo(this->side.partner, 4), BytesOf("pong"));
}

void ReceiveThenThrow(Buffer buffer)
{
    // Recorded before the throw, so the exception leaves the callback with the Buffer already
    // delivered.
    Calls::OnReceive(buffer);
    throw std::runtime_error("unrecognized init command");
}

// A worker that cannot go on ends the connection as a lost one: onClose once, the
// reason on standard error, the partner sees the close, and nothing more is taken.
template <typename Side>
class EndedWorker : public Framing<Side> {
protected:
    // The caller must have started capturing standard error. The text is read as soon as onClose
    // has been counted, so the worker has to write the reason before it calls onClose.
    void ExpectTheConnectionReportedLost(const std::string& reason)
    {
        ASSERT_TRUE(Calls::WaitForCloses(1));
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(reason), std::string::npos)
            << "the reason is on standard error";
        // Looked at before Destroy, which shows that the worker closes the socket itself and does
        // not leave that to the destructor.
        EXPECT_TRUE(SeesClose(this->side.partner));
        EXPECT_FALSE(this->peer().Send(BufferOf(BytesOf("late"))));
        EXPECT_FALSE(this->peer().Receive(Buffer(4u)));
        this->Destroy();
        EXPECT_EQ(Calls::Closes(), 1);
    }
};

template <typename Side>
class ThrowingCallback : public EndedWorker<Side> {
    vorn::net::IPeer::BufferCallback OnReceive() override { return ReceiveThenThrow; }
};
TYPED_TEST_SUITE(ThrowingCallback, Sides, SideNames);

TYPED_TEST(ThrowingCallback, EndsTheConnectionAsLostWithTheReasonOnStandardError)
{
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(this->peer().Receive(Buffer(2u)));
    // Two bytes fill the 2-byte Buffer exactly, which runs the callback and makes it throw on the
    // worker.
    SendAll(this->side.partner, {'3', 0});
    this->ExpectTheConnectionReportedLost("unrecognized init command");
}

template <typename Side>
class FailedWait : public EndedWorker<Side> {};
TYPED_TEST_SUITE(FailedWait, Sides, SideNames);

TYPED_TEST(FailedWait, EndsTheConnectionAsLostWithTheReasonOnStandardError)
{
    ::testing::internal::CaptureStderr();
    {
        FailingCall failing(HookedCall::poll, ENOMEM);
        // Wakes the worker, whose next wait fails (the Server's may fail before).
        this->peer().Receive(Buffer(4u));
        ASSERT_TRUE(Calls::WaitForCloses(1));
    }
    this->ExpectTheConnectionReportedLost("poll() failure. error code:" + std::to_string(ENOMEM));
}

} // namespace
} // namespace quillet::testing
