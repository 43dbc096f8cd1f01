// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The partner's program killed with SIGKILL at three moments, two whole copies of
// the game in network namespaces of their own: the copy left is told once, plays
// on against the computer and ends cleanly when its window is closed.
#include "tests/netgame/support/copy_under_test.h"
#include "tests/netgame/support/far_namespace.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

using namespace quillet::testing;

// An address beside the two namespaces' own where nobody answers.
constexpr const char* nobodysAddress = "10.66.0.9";

TEST(PartnerKilled, TheCopyLeftIsToldOnceAndPlaysOnAgainstTheComputerUntilClosed)
{
    struct Case {
        const char* name;
        CopyScript left, killed;
        std::function<bool(Copy& left, Copy& killed)> killWhen;
    };
    // A call is taken when the left copy has seen it taken: the kernel has it up
    // before then, and a kill in between is a call that failed, which the Client
    // makes again.
    const auto callAnswered = [](Copy& left, Copy&) { return left.waitFor("call-answered"); };
    // Both calls up: the toss is under way. (A caller gone before then is no
    // partner yet, and the search goes on without a word.)
    const auto bothCallsUp = [](Copy& left, Copy&) { return left.waitForEach({"call-answered", "call-accepted"}); };
    const auto secondTurn = [](Copy&, Copy& killed) { return killed.waitFor("turn 2"); };
    const auto boxHeld = [](Copy&, Copy& killed) { return killed.waitFor("holding"); };
    const CopyScript playsOn = calling(FarNamespace::farAddress, CloseMoment::playedOn);
    const CopyScript listens = changed(calling(""), [](CopyScript& s) { s.seed = 3; });
    const Case cases[] = {
        {"in the handshake, once the partner has taken our call", playsOn, calling(nobodysAddress), callAnswered},
        {"in the handshake, once both calls are up", playsOn, calling(FarNamespace::nearAddress), bothCallsUp},
        {"in a game", playsOn, listens, secondTurn},
        {"while a box of the partner's is open", playsOn,
         changed(listens, [](CopyScript& s) { s.holdRestartQuestion = true; }), boxHeld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarNamespace far;
        if (!far.ready()) GTEST_SKIP() << far.failure();
        std::unique_ptr<Copy> killed;
        far.start([&] { killed = std::make_unique<Copy>(c.killed); });
        far.join();
        Copy left(c.left);
        ASSERT_TRUE(killed->started());
        ASSERT_TRUE(left.started());
        ASSERT_TRUE(c.killWhen(left, *killed)) << "the copies never came to the moment of the kill";
        killed->process().signal(SIGKILL);
        EXPECT_EQ(killed->finish().exitCode, 128 + SIGKILL);

        const CopyEnd end = left.finish();
        EXPECT_EQ(end.lostNotices, 1);
        EXPECT_EQ(countOf(end.boxes, "Connection to the partner was lost"), 1);
        EXPECT_GE(end.computerAnswers, 2) << "play goes on against the computer";
        expectCleanEndAfterClose(end);
    }
}

} // namespace
