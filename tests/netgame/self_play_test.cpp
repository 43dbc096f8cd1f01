// One self-play copy in this process, with its real main window on the offscreen
// platform; the test is the other copy, on a plain socket, and plays it with the
// library's computer player.
#include "netgame/self_play.h"
#include "netgame/wire.h"
#include "tests/net/support/raw_partner.h"
#include "tests/netgame/support/self_play_referee.h"
#include "tests/netgame/support/self_play_wire.h"
#include "tests/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <string>

namespace {

using quillet::testing::AcceptCaller;
using quillet::testing::Bytes;
using quillet::testing::CallGamePort;
using quillet::testing::CallUntilAnswered;
using quillet::testing::LibraryAnswer;
using quillet::testing::ListenOnGamePort;
using quillet::testing::ReadAnswerMessage;
using quillet::testing::ReceiveUpTo;
using quillet::testing::SeesClose;
using quillet::testing::SelfPlayReferee;
using quillet::testing::SendAll;
using quillet::testing::SendAnswerMessage;
using quillet::testing::WaitForBytes;
using Side = SelfPlayReferee::Side;
using vorn::net::SocketHandle;
using namespace std::chrono_literals;

TEST(SelfPlayCommandLine, OnlyExactlyDashCOrDashSAfterTheProgramsName)
{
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

struct SelfPlayCopy : MainWindowTest {
    SocketHandle other;  // the test's end of the connection
    SelfPlayReferee referee;

    explicit SelfPlayCopy(Side ours = Side::client)
        : referee(ours == Side::client ? Side::server : Side::client), ours_(ours)
    {
    }
    // The search is over before the peer goes, as at the end of the window loop.
    ~SelfPlayCopy() override
    {
        main.session().destroyField();
        ShutDownSelfPlay();
    }

    bool start(SelfPlayRole role)
    {
        const WindowHandle handle = main.window().handle();
        return StartSelfPlay(role, main.session(), [handle](const Message& m) { return handle.post(m); },
                             main.window());
    }
    // Our copy as the client; the test listens and takes its call.
    void startClient()
    {
        const SocketHandle listener = ListenOnGamePort();
        ASSERT_TRUE(start(SelfPlayRole::client));
        other = AcceptCaller(listener);
        ASSERT_TRUE(other.IsOpen());
    }
    void sendInit(bool clientFirst)
    {
        const vorn::net::Buffer init = wire::initCommandMessage(clientFirst);
        SendAll(other, Bytes(init.Data(), init.Data() + init.Count()));
        referee.begin(clientFirst);
    }
    // Runs our copy's window loop until its answer is here, and judges it.
    void takeOurAnswer()
    {
        ASSERT_TRUE(processUntil([this] { return WaitForBytes(other, 0ms); })) << "our copy does not answer";
        const std::optional<Answer> answer = ReadAnswerMessage(other);
        ASSERT_TRUE(answer);
        const std::optional<std::string> fault = referee.judge(ours_, *answer);
        ASSERT_FALSE(fault) << "answer " << referee.answers() + 1 << ": " << *fault;
    }
    void playTheOtherCopy()
    {
        const Answer answer = LibraryAnswer(referee.field(), referee.kicksDue());
        ASSERT_FALSE(referee.judge(theirs(), answer));
        SendAnswerMessage(other, answer);
    }
    void playUntil(const std::function<bool()>& done)
    {
        while (!done() && !HasFatalFailure()) {
            if (referee.toMove() == ours_) takeOurAnswer();
            else playTheOtherCopy();
        }
    }
    void waitForBox() { ASSERT_TRUE(processUntil([this] { return !boxes.empty(); })) << "no box"; }

private:
    Side theirs() const { return ours_ == Side::client ? Side::server : Side::client; }
    Side ours_;
};

struct SelfPlayServerCopy : SelfPlayCopy {
    SelfPlayServerCopy() : SelfPlayCopy(Side::server) {}
};

TEST_F(SelfPlayCopy, ANormalStartMakesNoPeer)
{
    ASSERT_TRUE(start(selfPlayRoleOf({"quillet", "-s "})));
    EXPECT_FALSE(main.session().selfPlay);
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
    EXPECT_TRUE(processUntil([this] { return !main.session().noGameYet; }));
    EXPECT_FALSE(main.session().awaitingOpponent) << "the client's computer waits";
    EXPECT_TRUE(main.session().field()->localFirst) << "the other copy has the first turn";
    playUntil([this] { return referee.answers() == 3; });
}

TEST_F(SelfPlayServerCopy, TheServerDrawsWhoOpensAndPlaysOnPastAGoal)
{
    ASSERT_TRUE(start(SelfPlayRole::server));
    other = CallUntilAnswered(10s);
    ASSERT_TRUE(other.IsOpen());
    const Bytes init = ReceiveUpTo(other, wire::initCommandSize);
    const std::optional<bool> clientFirst = wire::readInitCommand(init);
    ASSERT_TRUE(clientFirst) << "no init command";
    EXPECT_EQ(init.back(), 0);
    referee.begin(*clientFirst);
    playUntil([this] { return referee.goals() + referee.stalls() == 1; });
    const int answersOfTheFirstGame = referee.answers();
    playUntil([&] { return referee.answers() == answersOfTheFirstGame + 2; });
}

TEST_F(SelfPlayCopy, AClosedConnectionStopsThePlayWithoutAWord)
{
    startClient();
    sendInit(true);
    takeOurAnswer();
    ::shutdown(other.Get(), SHUT_WR);
    EXPECT_TRUE(SeesClose(other)) << "our copy ends its side";
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(main.window().destroyed());
}

TEST_F(SelfPlayCopy, AServerThatCannotListenEndsTheStartWithABoxOverTheWindow)
{
    const SocketHandle taken = ListenOnGamePort();
    EXPECT_FALSE(start(SelfPlayRole::server));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("Cannot connect to peer: ")) << boxes[0].text.toStdString();
    EXPECT_GT(boxes[0].text.size(), QString("Cannot connect to peer: ").size()) << "the transport's reason follows";
    EXPECT_EQ(boxes[0].flags, boxOk | boxIconInformation);
    EXPECT_TRUE(boxes[0].title.isEmpty());
    EXPECT_FALSE(boxes[0].ownerRect.isNull()) << "owned by the main window";
}

Bytes lengthWord(std::uint32_t length)
{
    return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
}

struct BadMessage {
    const char* name;
    Bytes (*bytes)();  // after an init command '2', or in its place
    bool afterInit;
    const char* text;
};

struct SelfPlayBadMessage : SelfPlayCopy, testing::WithParamInterface<BadMessage> {};

TEST_P(SelfPlayBadMessage, ShowsWhatIsWrongInABoxWithoutOwner)
{
    const BadMessage& c = GetParam();
    startClient();
    if (c.afterInit) sendInit(false);
    SendAll(other, c.bytes());
    waitForBox();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(), c.text);
    EXPECT_EQ(boxes[0].flags, boxOk | boxIconInformation);
    EXPECT_TRUE(boxes[0].title.isEmpty());
    EXPECT_TRUE(boxes[0].ownerRect.isNull()) << "a box without owner";
}

Bytes undecodableBody()
{
    Bytes bytes = lengthWord(13);
    Bytes body(13, 0);
    body[5] = 1;  // one step announced, none there
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr const char* lengthFault = "Wrong answer format: a length word outside 13..65536";

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfPlayBadMessage,
    testing::Values(
        BadMessage{"initThree", [] { return Bytes{'3', 0}; }, false, "Wrong answer format: unrecognized init command"},
        BadMessage{"initNoDigit", [] { return Bytes{0, 0}; }, false, "Wrong answer format: unrecognized init command"},
        BadMessage{"lengthZero", [] { return lengthWord(0); }, true, lengthFault},
        BadMessage{"lengthTwelve", [] { return lengthWord(12); }, true, lengthFault},
        BadMessage{"lengthBeyondTheBound", [] { return lengthWord(65537); }, true, lengthFault},
        BadMessage{"lengthOfAllBits", [] { return lengthWord(0xFFFFFFFFu); }, true, lengthFault},
        BadMessage{"undecodableBody", undecodableBody, true, "Wrong answer format: wrong data to deserialize Answer"},
        BadMessage{"undecodableBodyAfterAnAnswer",
                   [] { return concat(encode(LibraryAnswer(Field(), false)), undecodableBody()); }, true,
                   "Wrong answer format: wrong data to deserialize Answer"}),
    [](const testing::TestParamInfo<BadMessage>& info) { return std::string(info.param.name); });

} // namespace
