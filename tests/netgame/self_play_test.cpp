// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Self-play's command line, its start and its games, with one copy in this
// process and the test as the other copy (support/self_play_fixture.h).
#include "tests/netgame/support/self_play_fixture.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <string>

namespace {

using namespace self_play_testing;

TEST(SelfPlayCommandLine, OnlyExactlyDashCOrDashSAfterTheProgramsName)
{
    // A role needs a list of exactly two entries whose second is "-s" or "-c" to the letter. A
    // stray space, a capital, a further argument (even an empty one) and a list without the
    // program's name each give none.
    const struct {
        QStringList arguments;
        SelfPlayRole role;
    } cases[] = {
        {{"quillet", "-s"}, SelfPlayRole::server},
        {{"quillet", "-c"}, SelfPlayRole::client},
        {{"quillet", "-s "}, SelfPlayRole::none},
        {{"quillet", "-s", ""}, SelfPlayRole::none},
        {{"quillet", " -c"}, SelfPlayRole::none},
        {{"quillet", "-S"}, SelfPlayRole::none},
        {{"quillet", "-C"}, SelfPlayRole::none},
        {{"quillet", "-c", "-s"}, SelfPlayRole::none},
        {{"quillet", "-sc"}, SelfPlayRole::none},
        {{"quillet"}, SelfPlayRole::none},
        {{}, SelfPlayRole::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selfPlayRoleOf(c.arguments), c.role) << c.arguments.join('|').toStdString();
}

TEST_F(SelfPlayCopy, ANormalStartMakesNoPeer)
{
    // The near miss goes through the parser into the start, so a mistyped option is followed all
    // the way to a copy that plays normally.
    ASSERT_TRUE(start(selfPlayRoleOf({"quillet", "-s "})));
    EXPECT_TRUE(main.session().personPlays());
    EXPECT_THROW(CallGamePort(), std::system_error) << "nobody listens on the game port";
}

TEST_F(SelfPlayCopy, InitCommandOneLetsTheClientsComputerOpen)
{
    startClient();
    sendInit(true);
    EXPECT_EQ(referee.toMove(), Side::client);
    playUntil([this] { return referee.answers() == 3; });
}

TEST_F(SelfPlayCopy, InitCommandTwoMakesTheClientWaitForTheServersTurn)
{
    startClient();
    sendInit(false);
    // The game exists only once the init command has been handled, so this wait comes before the
    // checks on the session and its field.
    EXPECT_TRUE(processUntil([this] { return !main.session().noGameYet(); }));
    EXPECT_FALSE(main.session().awaitingOpponent()) << "the client's computer waits";
    // The flag is true although our copy does not open: it cannot be read as "this copy begins".
    EXPECT_TRUE(main.session().field()->localFirst) << "the other copy has the first turn";
    playUntil([this] { return referee.answers() == 3; });
}

TEST_F(SelfPlayServerCopy, TheServerDrawsWhoOpensAndPlaysOnPastAGoal)
{
    startServer();
    EXPECT_EQ(init.back(), 0);
    // A game may end in a stall as well as a goal, so the sum counts finished games.
    playUntil([this] { return referee.goals() + referee.stalls() == 1; });
    // The first game's length is not fixed. Two answers beyond this count can only belong to play
    // after its end.
    const int answersOfTheFirstGame = referee.answers();
    playUntil([&] { return referee.answers() == answersOfTheFirstGame + 2; });
}

TEST_F(SelfPlayCopy, AClosedConnectionStopsThePlayWithoutAWord)
{
    startClient();
    sendInit(true);
    // Our copy opens here, so with its answer taken it is the test's turn when the connection
    // closes.
    takeOurAnswer();
    ::shutdown(other.Get(), SHUT_WR);
    // Only the test's sending half was shut, so it can still read and see our copy's own close.
    EXPECT_TRUE(SeesClose(other)) << "our copy ends its side";
    // Lets pending events run first, so that a box they would open is counted below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(main.window().destroyed());
}

TEST_F(SelfPlayCopy, AServerThatCannotListenEndsTheStartWithABoxOverTheWindow)
{
    // Holds the game port until the test ends, so the server's own attempt to listen fails.
    const SocketHandle taken = ListenOnGamePort();
    EXPECT_FALSE(start(SelfPlayRole::server));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("Cannot connect to peer: ")) << boxes[0].text.toStdString();
    EXPECT_GT(boxes[0].text.size(), QString("Cannot connect to peer: ").size()) << "the transport's reason follows";
    EXPECT_EQ(boxes[0].flags, boxOk | boxIconInformation);
    EXPECT_TRUE(boxes[0].title.isEmpty());
    EXPECT_FALSE(boxes[0].ownerRect.isNull()) << "owned by the main window";
}

} // namespace
