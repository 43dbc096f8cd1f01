// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/wire.h"
#include "tests/netgame/support/partner_game_fixture.h"
#include "tests/support/field_snapshot.h"

#include <climits>
#include <future>

// A partner that breaks the protocol in a running game. Each case ends in its
// defined outcome: the answer replayed whole, the partner refused as a lost
// connection with nothing of its answer on the Field, or a quiet end from our side.
namespace {

using namespace partner_game_testing;

constexpr Direction up = 1;

// The bytes the partner sends so that this copy sees answer: the wire carries
// the partner's own view, which arrives mirrored.
Bytes onTheWire(Answer answer)
{
    answer.mirror();
    return wire::answerMessage(answer);
}

Answer stepsAnswer(std::vector<Direction> steps)
{
    Answer answer;
    answer.steps = std::move(steps);
    return answer;
}

struct HostilePartner : PartnerGameOverTheWire {
    // The partner opens the game, from the kick-off.
    SocketHandle agreeAndLetThePartnerOpen()
    {
        auto agreed = agreeAsTheListeningSide();
        beginGame(2);
        return std::move(agreed.first);
    }
    // After three steps up the ball stands at (11, 12) with every other
    // neighbour entered: the user's side is blocked and the partner must kick.
    void blockTheUserAfterThreeStepsUp()
    {
        Field& field = *session.field();
        for (const auto& [x, y] : {std::pair{10, 11}, {11, 11}, {12, 11}, {10, 12}, {12, 12}, {10, 13}, {12, 13}})
            field.visited[pointIndexOf(x, y)] = 1;
    }
};

TEST_F(HostilePartner, AnswersTheRulesRefuseEndTheGameWithNothingReplayed)
{
    const Answer threeUp = stepsAnswer({up, up, up});
    const auto with = [&](auto change) {
        Answer answer = threeUp;
        change(answer);
        return answer;
    };
    const auto kickedUp = [&](std::int32_t length) { return with([&](Answer& a) { a.penalty = {{up, length}}; }); };
    struct Case {
        const char* name;
        Answer answer;
        bool userBlocked;
        bool refused;
    };
    const Case cases[] = {
        {"three legal steps", threeUp, false, false},
        {"1 step without a goal", stepsAnswer({up}), false, true},
        {"2 steps without a goal", stepsAnswer({up, up}), false, true},
        {"4 steps", stepsAnswer({up, up, up, up}), false, true},
        {"6 steps", stepsAnswer({up, up, up, 3, 3, 3}), false, true},
        {"a step in direction -1", stepsAnswer({up, up, -1}), false, true},
        {"a step in direction 9", stepsAnswer({9, up, up}), false, true},
        {"a step in direction 4, no move", stepsAnswer({up, noMove, up}), false, true},
        {"a step in the least direction", stepsAnswer({INT_MIN, up, up}), false, true},
        {"a step in the greatest direction", stepsAnswer({up, INT_MAX, up}), false, true},
        {"a kick of length 6 when the user is blocked", kickedUp(6), true, false},
        {"a kick of length 0", kickedUp(0), true, true},
        {"a kick of length 7", kickedUp(7), true, true},
        {"a kick of length 65535", kickedUp(65535), true, true},
        {"a kick of length 65542", kickedUp(65542), true, true},
        {"a kick when nobody is blocked", kickedUp(6), false, true},
        {"doPen 2", with([](Answer& a) { a = {}; a.doPen = 2; }), false, true},
        {"doPen 255", with([](Answer& a) { a.doPen = 255; }), false, true},
        {"status 1", with([](Answer& a) { a.status = 1; }), false, true},
        {"status 0xFFFFFFFF", with([](Answer& a) { a.status = 0xFFFFFFFF; }), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SocketHandle partner = agreeAndLetThePartnerOpen();
        if (c.userBlocked) blockTheUserAfterThreeStepsUp();
        const FieldSnapshot before(*session.field());
        SendAll(partner, onTheWire(c.answer));
        if (!c.refused) {
            deliverAnswer();
            EXPECT_FALSE(session.awaitingOpponent()) << "the turn has come back";
            EXPECT_TRUE(noLoss());
            partnerGame.StartTeardown();
            EXPECT_TRUE(SeesClose(partner));
            continue;
        }
        ASSERT_TRUE(window.deliverOne(session)) << "the answer is checked";
        expectLoss();
        EXPECT_TRUE(SeesClose(partner)) << "the connection is closed";
        FieldSnapshot after(*session.field());
        after.phase = before.phase;  // the user's side begins a whole turn, as after any loss
        EXPECT_TRUE(after == before) << "nothing of the answer is on the Field";
        EXPECT_EQ(window.pendingTasks(), 0u) << "nothing of it is replayed";
    }
}

// However the transport splits an answer, it is replayed whole.
TEST_F(HostilePartner, AnAnswerSentInPiecesIsReplayedWhole)
{
    const Bytes answer = onTheWire(stepsAnswer({up, up, up}));
    struct Case {
        const char* name;
        std::size_t piece;
    };
    for (const Case c : {Case{"one byte at a time", 1}, Case{"half a length word at a time", 2},
                         Case{"a length word and half the body, then the rest", 4 + 12}}) {
        SCOPED_TRACE(c.name);
        const SocketHandle partner = agreeAndLetThePartnerOpen();
        for (std::size_t at = 0; at < answer.size(); at += c.piece)
            SendAll(partner, Bytes(answer.begin() + at, answer.begin() + std::min(answer.size(), at + c.piece)));
        deliverAnswer();
        EXPECT_EQ(session.field()->y, 12) << "three steps up";
        EXPECT_TRUE(noLoss());
        partnerGame.StartTeardown();
        EXPECT_TRUE(SeesClose(partner));
    }
}

// A partner that sends part of a message and then nothing: the game waits for
// it, and ending the game from our side closes the connection at once.
TEST_F(HostilePartner, HalfAMessageThenSilenceWaitsAndOurEndIsQuiet)
{
    const Bytes answer = onTheWire(stepsAnswer({up, up, up}));
    for (const std::size_t sent : {std::size_t{2}, std::size_t{4 + 12}}) {
        SCOPED_TRACE(testing::Message() << sent << " bytes");
        const SocketHandle partner = agreeAndLetThePartnerOpen();
        SendAll(partner, Bytes(answer.begin(), answer.begin() + sent));
        partnerGame.StartTeardown();
        EXPECT_TRUE(SeesClose(partner));
        EXPECT_EQ(window.pendingTasks(), 0u) << "nothing of half an answer is replayed";
        EXPECT_TRUE(noLoss()) << "our own end is no loss";
    }
}

// Our sends are queued, never waited for, so a partner that reads nothing can
// neither hold up the game nor the end.
TEST_F(HostilePartner, APartnerThatNeverReadsHoldsUpNeitherOurSendsNorTheEnd)
{
    auto [partner, result] = agreeAsTheListeningSide();
    beginGame(1);
    Answer block;  // of 1 MiB
    block.penalty.assign(1 << 17, Kick{1, 6});
    auto sending = std::async(std::launch::async, [&] {
        for (int i = 0; i < 16; ++i) partnerGame.send(block);
    });
    EXPECT_EQ(sending.wait_for(patience), std::future_status::ready) << "16 MiB for a partner that never reads";
    auto ended = std::async(std::launch::async, [this] { partnerGame.ShutDown(); });
    EXPECT_EQ(ended.wait_for(patience), std::future_status::ready) << "the end does not wait for the partner";
    EXPECT_TRUE(noLoss());
}

// A call that connects and closes before the opening exchange is through (a
// port scanner's) is no partner: the search goes on without a word, and the
// partner who calls next gets the game.
TEST_F(HostilePartner, AStrayCallThatDropsLeavesTheSearchToThePartner)
{
    ASSERT_TRUE(partnerGame.StartPartnerSearch("", dialog));
    for (int strays = 0; strays < 3; ++strays) {
        const SocketHandle stray = CallWhenListening();
        ASSERT_TRUE(stray.IsOpen());
    }
    // A call that lands in the backlog behind a stray is reset when the Server
    // that takes the stray stops listening; a partner's Client calls again.
    SocketHandle partner;
    Bytes killServer;
    for (int calls = 0; calls < 10 && killServer.size() != wire::killServerSize; ++calls) {
        partner = CallWhenListening();
        killServer = ReceiveUpTo(partner, wire::killServerSize);
    }
    ASSERT_EQ(killServer.size(), wire::killServerSize);
    const std::optional<News> ready = dialog.next();
    ASSERT_TRUE(ready);
    EXPECT_EQ(*ready, News::ready(killServer[11] - '0', "127.0.0.1")) << "told of the partner alone";
    partnerGame.forgetDialog();
    EXPECT_TRUE(dialog.empty());
    playATurnEach(partner, ready->detail);
}

} // namespace
