// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A partner's name that the resolver never answers. The user gives the search up,
// connects again and closes the program: none of it waits for the resolver, and the
// searches given up end on their own.
#include "tests/netgame/support/partner_game_fixture.h"
#include "tests/netgame/support/silent_resolver.h"

#include <future>

namespace partner_game_testing {
namespace {

using quillet::testing::SilentResolver;

constexpr const char* unansweredName = "partner.quillet.test";

struct SlowResolver : PartnerGameOverTheWire {
    SilentResolver resolver;
    void SetUp() override
    {
        if (!resolver.ready()) GTEST_SKIP() << resolver.failure();
    }
};

TEST_F(SlowResolver, CancelConnectAgainAndCloseNeverWaitForIt)
{
    ASSERT_TRUE(partnerGame.StartPartnerSearch(unansweredName, dialog));
    ASSERT_TRUE(resolver.waitForQuestion(patience)) << "the search asks the resolver";
    // What the GUI thread does, on a thread of its own, so that a wait shows.
    auto gui = std::async(std::launch::async, [this] {
        partnerGame.forgetDialog();  // Cancel
        partnerGame.cancel();
        const bool again = partnerGame.StartPartnerSearch(unansweredName, dialog);  // Connect
        partnerGame.ShutDown();  // the window closed
        return again;
    });
    const bool returned = gui.wait_for(patience) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the GUI thread waits for the resolver";
    if (!returned) resolver.release();  // so that the wait ends
    EXPECT_TRUE(gui.get()) << "the second search starts";
}

} // namespace
} // namespace partner_game_testing
