// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/wire.h"
#include "tests/netgame/support/self_play_fixture.h"
#include "tests/support/field_snapshot.h"

#include <algorithm>
#include <climits>
#include <future>

// The other copy of self-play breaks the protocol. Each case ends in its defined
// outcome: the box "Wrong answer format: " with the reason, with nothing of the
// message on the Field and no answer of ours to it; the answer replayed whole; or
// a quiet end.
namespace {

using namespace self_play_testing;

constexpr Direction up = 1;
constexpr auto patience = 10s;

Answer stepsAnswer(std::vector<Direction> steps)
{
    Answer answer;
    answer.steps = std::move(steps);
    return answer;
}

Answer threeUpThen(void (*change)(Answer&))
{
    Answer answer = stepsAnswer({up, up, up});
    change(answer);
    return answer;
}

Answer threeUpAndAKickUp(std::int32_t length)
{
    Answer answer = stepsAnswer({up, up, up});
    answer.penalty = {{up, length}};
    return answer;
}

// The bytes the other copy sends so that our copy sees answer: the wire carries
// the sender's own view, which arrives mirrored.
Bytes onTheWire(Answer answer)
{
    answer.mirror();
    return wire::answerMessage(answer);
}

Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes undecodableBody()
{
    Bytes body(13, 0);
    body[5] = 1;  // one step announced, none there
    return concat(lengthWord(13), body);
}

// What comes before the bad bytes: nothing on our client (they come where the
// init command is due) or on our server (which has sent its own); the init
// command by which the other copy (the server) opens; or that, and a position in
// which our computer is blocked once the other copy has made three steps up.
enum class Before { nothing, theOtherCopyOpens, ourComputerBlockedAfterThreeUp };

struct BadMessage {
    const char* name;
    SelfPlayRole ours;
    Before before;
    Bytes bytes;
    std::string box;
    bool legalAnswerFirst = false;  // the bytes begin with an answer that is replayed
};

// Every other neighbour of (11, 12) entered.
void blockOurComputerAfterThreeStepsUp(Field& field)
{
    for (const auto& [x, y] : {std::pair{10, 11}, {11, 11}, {12, 11}, {10, 12}, {12, 12}, {10, 13}, {12, 13}})
        field.visited[pointIndexOf(x, y)] = 1;
}

void PrintTo(const BadMessage& c, std::ostream* os) { *os << c.name; }

struct SelfPlayBadMessage : SelfPlayCopy, testing::WithParamInterface<BadMessage> {};

TEST_P(SelfPlayBadMessage, StopsSelfPlayWithItsBoxAndNothingOfIt)
{
    const BadMessage& c = GetParam();
    if (c.ours == SelfPlayRole::server) startServer();
    else startClient();
    if (HasFatalFailure()) return;
    if (c.before != Before::nothing) {
        sendInit(false);
        ASSERT_TRUE(processUntil([this] { return !main.session().noGameYet(); }));
        if (c.before == Before::ourComputerBlockedAfterThreeUp)
            blockOurComputerAfterThreeStepsUp(*main.session().field());
    }
    const FieldSnapshot before(*main.session().field());
    SendAll(other, c.bytes);
    waitForBox();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(), c.box);
    EXPECT_EQ(boxes[0].flags, boxOk | boxIconInformation);
    EXPECT_TRUE(boxes[0].title.isEmpty());
    EXPECT_TRUE(boxes[0].ownerRect.isNull()) << "a box without owner";
    if (c.before == Before::nothing || c.legalAnswerFirst) return;
    QCoreApplication::processEvents();
    EXPECT_TRUE(FieldSnapshot(*main.session().field()) == before) << "nothing of it is on the Field";
    EXPECT_FALSE(main.session().awaitingOpponent()) << "our computer does not answer it";
    EXPECT_TRUE(NothingToRead(other)) << "nothing is sent to it";
}

const std::string wrongFormat = "Wrong answer format: ";
const std::string lengthFault = wrongFormat + "a length word outside 13..65536";
const std::string initFault = wrongFormat + "unrecognized init command";
const std::string undecodable = wrongFormat + "wrong data to deserialize Answer";

constexpr auto client = SelfPlayRole::client;
constexpr auto server = SelfPlayRole::server;
constexpr auto opens = Before::theOtherCopyOpens;
constexpr auto blocked = Before::ourComputerBlockedAfterThreeUp;

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfPlayBadMessage,
    testing::Values(
        // Messages of the wrong kind or size for the phase.
        BadMessage{"initThree", client, Before::nothing, {'3', 0}, initFault},
        BadMessage{"initNoDigit", client, Before::nothing, {0, 0}, initFault},
        BadMessage{"anAnswerWhereTheInitCommandIsDue", client, Before::nothing, onTheWire(stepsAnswer({up, up, up})),
                   initFault},
        BadMessage{"aSecondInitCommand", client, opens, {'2', 0, '2', 0}, lengthFault},
        BadMessage{"anInitCommandToTheServer", server, Before::nothing, {'1', 0, '1', 0}, lengthFault},
        // Length words.
        BadMessage{"lengthZero", client, opens, lengthWord(0), lengthFault},
        BadMessage{"lengthOne", client, opens, lengthWord(1), lengthFault},
        BadMessage{"lengthTwelve", client, opens, lengthWord(12), lengthFault},
        BadMessage{"lengthThirteenAndAnAnswerWithoutMoves", client, opens, wire::answerMessage(Answer{}),
                   wrongFormat + "0 steps without a goal"},
        BadMessage{"lengthOfTheBoundAndABodyThatDoesNotDecode", client, opens,
                   concat(lengthWord(wire::largestAnswerBody), Bytes(wire::largestAnswerBody, 0)), undecodable},
        BadMessage{"lengthBeyondTheBound", client, opens, lengthWord(wire::largestAnswerBody + 1), lengthFault},
        BadMessage{"lengthOfTheGreatestSignedWord", client, opens, lengthWord(0x7FFFFFFFu), lengthFault},
        BadMessage{"lengthOfAllBits", client, opens, lengthWord(0xFFFFFFFFu), lengthFault},
        BadMessage{"lengthOfAllBitsToTheServer", server, Before::nothing, lengthWord(0xFFFFFFFFu), lengthFault},
        BadMessage{"undecodableBody", client, opens, undecodableBody(), undecodable},
        BadMessage{"undecodableBodyAfterAnAnswer", client, opens,
                   concat(wire::answerMessage(LibraryAnswer(Field(), false)), undecodableBody()), undecodable, true},
        // Answers the rules refuse.
        BadMessage{"oneStepWithoutAGoal", client, opens, onTheWire(stepsAnswer({up})),
                   wrongFormat + "1 steps without a goal"},
        BadMessage{"twoStepsWithoutAGoal", client, opens, onTheWire(stepsAnswer({up, up})),
                   wrongFormat + "2 steps without a goal"},
        BadMessage{"fourSteps", client, opens, onTheWire(stepsAnswer({up, up, up, up})), wrongFormat + "4 steps"},
        BadMessage{"sixSteps", client, opens, onTheWire(stepsAnswer({up, up, up, 3, 3, 3})), wrongFormat + "6 steps"},
        BadMessage{"aStepInDirectionMinusOne", client, opens, onTheWire(stepsAnswer({up, up, -1})),
                   wrongFormat + "a step in no direction (-1)"},
        BadMessage{"aStepInDirectionNine", client, opens, onTheWire(stepsAnswer({9, up, up})),
                   wrongFormat + "a step in no direction (9)"},
        BadMessage{"aStepInDirectionFourNoMove", client, opens, onTheWire(stepsAnswer({up, noMove, up})),
                   wrongFormat + "a step in no direction (4)"},
        BadMessage{"aStepInTheLeastDirection", client, opens, onTheWire(stepsAnswer({INT_MIN, up, up})),
                   wrongFormat + "a step in no direction (-2147483648)"},
        BadMessage{"aStepInTheGreatestDirection", client, opens, onTheWire(stepsAnswer({up, INT_MAX, up})),
                   wrongFormat + "a step in no direction (2147483647)"},
        BadMessage{"aKickOfLengthZero", client, blocked, onTheWire(threeUpAndAKickUp(0)),
                   wrongFormat + "a kick of length 0"},
        BadMessage{"aKickOfLengthSeven", client, blocked, onTheWire(threeUpAndAKickUp(7)),
                   wrongFormat + "a kick of length 7"},
        BadMessage{"aKickOfLength65535", client, blocked, onTheWire(threeUpAndAKickUp(65535)),
                   wrongFormat + "a kick of length 65535"},
        BadMessage{"aKickOfLength65542", client, blocked, onTheWire(threeUpAndAKickUp(65542)),
                   wrongFormat + "a kick of length 65542"},
        BadMessage{"aKickWhenNobodyIsBlocked", client, opens, onTheWire(threeUpAndAKickUp(6)),
                   wrongFormat + "a kick while nobody is blocked"},
        BadMessage{"doPenTwo", client, opens, onTheWire(threeUpThen([](Answer& a) { a = {}; a.doPen = 2; })),
                   wrongFormat + "doPen 2"},
        BadMessage{"doPen255", client, opens, onTheWire(threeUpThen([](Answer& a) { a.doPen = 255; })),
                   wrongFormat + "doPen 255"},
        BadMessage{"doPenWhileATurnIsOpen", client, opens, onTheWire(threeUpThen([](Answer& a) { a = {}; a.doPen = 1; })),
                   wrongFormat + "doPen while a turn is open"},
        BadMessage{"statusOne", client, opens, onTheWire(threeUpThen([](Answer& a) { a.status = 1; })),
                   wrongFormat + "status 1"},
        BadMessage{"statusOfAllBits", client, opens, onTheWire(threeUpThen([](Answer& a) { a.status = 0xFFFFFFFF; })),
                   wrongFormat + "status 4294967295"}),
    [](const testing::TestParamInfo<BadMessage>& info) { return std::string(info.param.name); });

// The legal controls of the cases above: whole turns and the kicks owed, in
// pieces of any size, are replayed whole and answered.
TEST_F(SelfPlayCopy, AnswersInPiecesOfAnySizeAreReplayedWholeAndAnswered)
{
    startClient();
    sendInit(false);
    for (const std::size_t piece : {1, 2, 3, 4 + 6, 64}) {
        SCOPED_TRACE(testing::Message() << "pieces of " << piece << " bytes");
        if (referee.toMove() == Side::client) takeOurAnswer();
        const Answer answer = LibraryAnswer(referee.field(), referee.kicksDue());
        ASSERT_FALSE(referee.judge(Side::server, answer));
        const Bytes bytes = wire::answerMessage(answer);
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            SendAll(other, Bytes(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + piece)));
        takeOurAnswer();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SelfPlayCopy, ThreeStepsUpAndTheKickOwedAreReplayedAndAnswered)
{
    startClient();
    sendInit(false);
    ASSERT_TRUE(processUntil([this] { return !main.session().noGameYet(); }));
    Field& field = *main.session().field();
    blockOurComputerAfterThreeStepsUp(field);
    SendAll(other, onTheWire(threeUpAndAKickUp(6)));
    // Once our computer's answer is replayed here as well, the Field is ours to read.
    ASSERT_TRUE(processUntil([this] { return WaitForBytes(other, 0ms) && !main.session().awaitingOpponent(); }))
        << "our copy does not answer";
    EXPECT_TRUE(ReadAnswerMessage(other)) << "our computer's answer";
    EXPECT_TRUE(std::any_of(field.history.begin(), field.history.end(),
                            [](const HistoryEntry& e) { return e.kind == EntryKind::KickPoint; }))
        << "the kick is replayed";
    EXPECT_TRUE(boxes.empty());
}

// The end of self-play, while the other copy is in any of these states, is at
// once and without a word.
void expectAQuietEnd(SelfPlayCopy& copy)
{
    copy.main.session().destroyField();
    auto ended = std::async(std::launch::async, [&copy] { copy.selfPlay.shutDown(); });
    EXPECT_EQ(ended.wait_for(patience), std::future_status::ready) << "the end waits for the other copy";
    EXPECT_TRUE(SeesClose(copy.other)) << "the connection is closed";
    EXPECT_TRUE(copy.boxes.empty());
}

TEST_F(SelfPlayCopy, HalfAMessageThenSilenceReplaysNothingAndTheEndIsQuiet)
{
    startClient();
    sendInit(false);
    ASSERT_TRUE(processUntil([this] { return !main.session().noGameYet(); }));
    const FieldSnapshot before(*main.session().field());
    const Bytes answer = wire::answerMessage(LibraryAnswer(referee.field(), false));
    SendAll(other, Bytes(answer.begin(), answer.begin() + 4 + 6));
    QCoreApplication::processEvents();
    EXPECT_TRUE(FieldSnapshot(*main.session().field()) == before) << "nothing of half an answer is replayed";
    expectAQuietEnd(*this);
}

// Our copy sends one answer a turn and then waits for the reply, so a peer that
// never reads can hold no more than that.
TEST_F(SelfPlayCopy, APeerThatNeverReadsHoldsUpNeitherOurTurnNorTheEnd)
{
    startClient();
    sendInit(true);
    // The Field is read only once the computer has let it go.
    ASSERT_TRUE(processUntil([this] {
        return !main.session().awaitingOpponent() && main.session().field()->history.size() > 1;
    })) << "our computer's turn is played and replayed";
    expectAQuietEnd(*this);
}

// The server takes one caller, ever: a stray one that drops at once ends
// self-play without a word, and the real other copy is refused.
TEST_F(SelfPlayServerCopy, AStrayCallerThatDropsEndsSelfPlayWithoutAWord)
{
    ASSERT_TRUE(start(SelfPlayRole::server));
    {
        const SocketHandle stray = CallUntilAnswered(patience);
        ASSERT_TRUE(stray.IsOpen());
    }
    EXPECT_TRUE(processUntil([] { return CallIsRefused(); })) << "the real other copy is refused";
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(main.window().destroyed());
}

} // namespace
