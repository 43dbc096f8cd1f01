// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a call of the partner fails, each cause made for real: a name our own name
// server does not know, a port held here, a partner's computer where nothing
// listens, an address with no route.
#include "tests/netgame/support/no_such_name_resolver.h"
#include "tests/netgame/support/partner_game_fixture.h"

#include <memory>

namespace partner_game_testing {
namespace {

using quillet::testing::NoSuchNameResolver;

struct Case {
    const char* what;
    const char* address;  // of the partner; empty: only listen
    CallTrouble trouble;
};

TEST_F(PartnerElsewhere, ASearchThatCannotStartSaysWhy)
{
    const Case cases[] = {
        {"a name the name server does not know", "partner.quillet.test", troubleNameNotFound},
        {"the game port held by another program", "", troublePortTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<NoSuchNameResolver> resolver;
        SocketHandle holder;
        if (c.trouble == troubleNameNotFound) {
            resolver = std::make_unique<NoSuchNameResolver>();
            if (!resolver->ready()) GTEST_SKIP() << resolver->failure();
        } else {
            holder = ListenOnFarGamePort();  // here, not in the far namespace
            ASSERT_TRUE(holder.IsOpen());
        }
        ASSERT_TRUE(partnerGame.StartPartnerSearch(c.address, dialog));
        const std::optional<News> failed = dialog.next();
        ASSERT_TRUE(failed);
        EXPECT_EQ(*failed, News::failed(searchCouldNotStart, c.trouble));
    }
}

TEST_F(PartnerElsewhere, AnUnansweredCallSaysWhyAndTheSearchGoesOn)
{
    const Case cases[] = {
        {"nothing listens on the partner's computer", FarNamespace::farAddress, troubleRefused},
        {"no route to the address", "10.99.0.1", troubleNoRoute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(partnerGame.StartPartnerSearch(c.address, dialog));
        const std::optional<News> unanswered = dialog.next();
        ASSERT_TRUE(unanswered);
        EXPECT_EQ(*unanswered, News::unanswered(c.trouble));
        // Our side listens all the while: a partner that calls now is taken.
        SocketHandle partner = CallWhenListening();
        ASSERT_TRUE(partner.IsOpen());
        partnerGame.StartTeardown();
        const std::optional<News> ended = dialogOutcome();
        ASSERT_TRUE(ended);
        EXPECT_EQ(*ended, News::failed(searchEnded));
        EXPECT_TRUE(SeesClose(partner));
    }
}

} // namespace
} // namespace partner_game_testing
