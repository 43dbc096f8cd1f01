// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game port held by another program when a copy of the game wants it.
#include "tests/netgame/support/copy_under_test.h"
#include "tests/netgame/support/partner_game_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace quillet::testing;
using partner_game_testing::ListenOnFarGamePort;
using vorn::net::SocketHandle;

TEST(GamePortTaken, TheUserIsToldAndTheProgramGoesOnOrEndsCleanly)
{
    struct Case {
        const char* name;
        CopyScript script;
        const char* box;
        int computerAnswersAtLeast;
    };
    const Case cases[] = {
        {"a partner search: the computer is played instead", calling("", CloseMoment::playedOn),
         "Unable to connect to specified address\nPort 6881 is used by another program on this computer.", 2},
        {"self-play: the program ends",
         changed(againstTheComputer(CloseMoment::never), [](CopyScript& s) { s.commandLine = {"-s"}; }),
         "Cannot connect to peer: bind() failure. error code:98", 0},
    };
    // Another program's listener on the game port of every address here.
    const SocketHandle taken = ListenOnFarGamePort();
    ASSERT_TRUE(taken.IsOpen()) << "the game port could not be taken";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Copy copy(c.script);
        ASSERT_TRUE(copy.started());
        const CopyEnd end = copy.finish();
        // The notice of the game laid out at start-up may come first.
        const auto firstOther = std::find_if(end.boxes.begin(), end.boxes.end(), [](const std::string& box) {
            return box != "You go first" && box != "I go first";
        });
        ASSERT_NE(firstOther, end.boxes.end());
        EXPECT_EQ(*firstOther, c.box) << "the first box after the start-up game's";
        EXPECT_EQ(countOf(end.boxes, c.box), 1);
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_EQ(end.threadsLeft, 0) << "threads left at the end";
        EXPECT_GE(end.computerAnswers, c.computerAnswersAtLeast);
        if (c.script.close != CloseMoment::never) expectCleanEndAfterClose(end);
    }
}

} // namespace
