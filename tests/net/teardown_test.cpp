// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A destructor that begins just as the worker finds work: no callback may start after
// it, whatever the worker found. The worker is held at that moment (HeldPoll), so each
// case meets the race every time.
#include "tests/net/support/hooked_calls.h"
#include "tests/net/support/peers.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

using vorn::net::Buffer;

template <typename Side>
class Teardown : public ::testing::Test {
protected:
    // Connected, with a Buffer waiting to be filled, and a worker that has nothing left
    // to do: the round trip has used up the wake-ups that Send and Receive gave it.
    void SetUp() override
    {
        Calls::Reset();
        ASSERT_NO_FATAL_FAILURE(side.Connect());
        ASSERT_TRUE(side.Peer().Receive(Buffer(4u)));
        ASSERT_TRUE(side.Peer().Send(Buffer(std::span<const std::uint8_t>(BytesOf("x")))));
        ASSERT_EQ(ReceiveUpTo(side.partner, 1), BytesOf("x"));
    }

    template <typename MakeReady>
    void DestroyAsTheWorkerFinds(MakeReady makeReady)
    {
        const HeldPoll held;
        makeReady();
        ASSERT_TRUE(held.WaitUntilHeld());
        Calls::MarkDestroying();
        ExpectFinishesPromptly("the destructor", [this] { side.Destroy(); });
        EXPECT_EQ(Calls::LateCalls(), 0);
    }

    Side side;
};

TYPED_TEST_SUITE(Teardown, Sides, SideNames);

TYPED_TEST(Teardown, BytesThatArriveAreNotDelivered)
{
    this->DestroyAsTheWorkerFinds([this] { SendAll(this->side.partner, BytesOf("late")); });
}

TYPED_TEST(Teardown, AClosingPartnerIsNotReported)
{
    this->DestroyAsTheWorkerFinds([this] { this->side.partner.Close(); });
}

TEST(ServerTeardown, ACallerIsNotAnnounced)
{
    Calls::Reset();
    auto server = std::make_unique<vorn::net::Server>(Calls::OnConnect, Calls::OnReceive, Calls::OnClose);
    const HeldPoll held;
    const auto caller = CallGamePort();
    ASSERT_TRUE(held.WaitUntilHeld());
    Calls::MarkDestroying();
    ExpectFinishesPromptly("the destructor", [&] { server.reset(); });
    EXPECT_EQ(Calls::Connects(), 0);
}

} // namespace
} // namespace quillet::testing
