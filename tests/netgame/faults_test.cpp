// Faults a user meets, with whole copies of the game: the partner's program
// killed, the game port held by another program, and the window closed at any
// moment. The test binary is both: run with --copy it is one copy of the game
// with a scripted user (tests/netgame/support/scripted_copy.h); run as a test it
// starts such copies, in network namespaces of their own where two take part.
#include "netgame/wire.h"
#include "tests/netgame/support/far_namespace.h"
#include "tests/netgame/support/partner_game_fixture.h"
#include "tests/netgame/support/scripted_copy.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_THREAD__)
// As in every GUI test: Qt is not built with the thread sanitizer, and only the
// calls made from our own code are watched.
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
#endif

namespace {

using namespace std::chrono_literals;
using partner_game_testing::ListenOnFarGamePort;
using quillet::testing::AcceptCaller;
using quillet::testing::Bytes;
using quillet::testing::Child;
using quillet::testing::ChildOutput;
using quillet::testing::CloseMoment;
using quillet::testing::CopyScript;
using quillet::testing::FarNamespace;
using quillet::testing::SeesClose;
using quillet::testing::SendAll;
using vorn::net::SocketHandle;

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// Each way of closing is tried this often, fewer times where a sanitizer makes
// every start of a copy slow.
constexpr int closeRounds = sanitized ? 10 : 50;
// A bound for a copy that is stuck, not a measure of speed: a sanitizer build on
// a loaded machine starts slowly.
constexpr auto stuckAfter = 120s;
// How soon after the close the program must have ended, and what the process's
// exit may add to it: a sanitizer checks the whole process as it exits.
constexpr auto shutdownLimit = 2s;
constexpr auto exitMargin = sanitized ? 10s : 500ms;
// An address beside the two namespaces' own where nobody answers.
constexpr const char* nobodysAddress = "10.66.0.9";

std::string selfPath;

struct CopyEnd {
    std::optional<int> exitCode;
    bool closed = false;
    bool endedInTime = false;  // within the limit after the close, and the exit's margin
    std::vector<std::string> boxes;
    int lostNotices = -1, computerAnswers = -1, threadsLeft = -1;
    long shutdownMs = -1;
};

// One copy and what it says.
class Copy {
public:
    explicit Copy(const CopyScript& script)
    {
        std::vector<std::string> argv = {selfPath};
        for (const std::string& word : copyArguments(script)) argv.push_back(word);
        child_ = std::make_unique<Child>(argv, std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"}, nullptr,
                                         ChildOutput::captured);
    }
    bool started() const { return child_->started(); }
    Child& process() { return *child_; }

    // Waits until the copy says a line that begins with prefix.
    bool waitFor(const std::string& prefix)
    {
        const auto deadline = std::chrono::steady_clock::now() + stuckAfter;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::optional<std::string> line = child_->readLine(stuckAfter);
            if (!line) return false;
            take(*line);
            if (line->rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    CopyEnd finish()
    {
        for (const std::string& line : child_->readToEnd(stuckAfter)) take(line);
        const auto limit = closedAt_ ? *closedAt_ + shutdownLimit + exitMargin : std::chrono::steady_clock::now() + 10s;
        const auto left = std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            limit - std::chrono::steady_clock::now()));
        end_.exitCode = child_->waitForExit(left);
        // Its output closed as it ended, and was read at once: the end is seen now.
        end_.endedInTime = end_.exitCode.has_value() && std::chrono::steady_clock::now() <= limit;
        if (!end_.exitCode) end_.exitCode = child_->waitForExit(stuckAfter);
        return end_;
    }

private:
    void take(const std::string& line)
    {
        std::istringstream words(line);
        std::string word;
        words >> word;
        const std::string rest = line.size() > word.size() ? line.substr(word.size() + 1) : "";
        if (word == "box") end_.boxes.push_back(rest);
        if (word == "lost") end_.lostNotices = std::stoi(rest);
        if (word == "computer") end_.computerAnswers = std::stoi(rest);
        if (word == "threads") end_.threadsLeft = std::stoi(rest);
        if (word == "shutdown-ms") end_.shutdownMs = std::stol(rest);
        if (word == "closing") {
            end_.closed = true;
            closedAt_ = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(std::stoll(rest)));
        }
    }

    std::unique_ptr<Child> child_;
    std::optional<std::chrono::steady_clock::time_point> closedAt_;
    CopyEnd end_;
};

// A copy whose user opens the connect dialog at once and types partner (empty:
// only listens), and one that plays the computer.
CopyScript calling(const std::string& partner, CloseMoment close = CloseMoment::never)
{
    CopyScript script;
    script.connects = true;
    script.partner = partner;
    script.close = close;
    return script;
}
CopyScript againstTheComputer(CloseMoment close)
{
    CopyScript script;
    script.close = close;
    return script;
}
template <class Change>
CopyScript changed(CopyScript script, Change change)
{
    change(script);
    return script;
}

int countOf(const std::vector<std::string>& boxes, const std::string& text)
{
    return static_cast<int>(std::count(boxes.begin(), boxes.end(), text));
}

// The copy closed its window and ended as it should: at once, with exit code 0,
// and with no thread of its own left. False when it did not.
bool expectCleanEndAfterClose(const CopyEnd& end)
{
    const long limitMs = std::chrono::milliseconds(shutdownLimit).count();
    EXPECT_TRUE(end.closed) << "the copy never came to the moment of closing";
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_TRUE(end.endedInTime) << "the process had not ended " << shutdownLimit.count() << " s after the close";
    EXPECT_TRUE(end.shutdownMs >= 0 && end.shutdownMs < limitMs) << "from the close to the end: " << end.shutdownMs;
    EXPECT_EQ(end.threadsLeft, 0) << "threads left at the end";
    return end.closed && end.exitCode == 0 && end.endedInTime && end.shutdownMs >= 0 && end.shutdownMs < limitMs &&
           end.threadsLeft == 0;
}

// ---- The partner killed ----------------------------------------------------------

// A connection on the game port, in either direction, is up in this namespace
// (the game listens on IPv6 and IPv4 both).
bool gamePortConnectionUp()
{
    for (const char* path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream table(path);
        std::string line;
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            const bool gamePort = local.ends_with(":1AE1") || remote.ends_with(":1AE1");
            if (gamePort && state == "01") return true;
        }
    }
    return false;
}

bool waitForGamePortConnection()
{
    const auto deadline = std::chrono::steady_clock::now() + stuckAfter;
    while (!gamePortConnectionUp()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(PartnerKilled, TheCopyLeftIsToldOnceAndPlaysOnAgainstTheComputerUntilClosed)
{
    struct Case {
        const char* name;
        CopyScript left, killed;
        std::function<bool(Copy& killed)> killWhen;
    };
    const auto connectionUp = [](Copy&) { return waitForGamePortConnection(); };
    const auto secondTurn = [](Copy& killed) { return killed.waitFor("turn 2"); };
    const auto boxHeld = [](Copy& killed) { return killed.waitFor("holding"); };
    const CopyScript playsOn = calling(FarNamespace::farAddress, CloseMoment::playedOn);
    const CopyScript listens = changed(calling(""), [](CopyScript& s) { s.seed = 3; });
    const Case cases[] = {
        {"in the handshake, once the partner has taken our call", playsOn, calling(nobodysAddress), connectionUp},
        {"in the handshake, once we have taken the partner's call", calling(nobodysAddress, CloseMoment::playedOn),
         calling(FarNamespace::nearAddress), connectionUp},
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
        ASSERT_TRUE(c.killWhen(*killed)) << "the copies never came to the moment of the kill";
        killed->process().signal(SIGKILL);
        EXPECT_EQ(killed->finish().exitCode, 128 + SIGKILL);

        const CopyEnd end = left.finish();
        EXPECT_EQ(end.lostNotices, 1);
        EXPECT_EQ(countOf(end.boxes, "Connection to the partner was lost"), 1);
        EXPECT_GE(end.computerAnswers, 2) << "play goes on against the computer";
        expectCleanEndAfterClose(end);
    }
}

// ---- The game port taken ---------------------------------------------------------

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
         "Unable to connect to specified address", 2},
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
        ASSERT_FALSE(end.boxes.empty());
        EXPECT_EQ(end.boxes.front(), c.box) << "the first box";
        EXPECT_EQ(countOf(end.boxes, c.box), 1);
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_EQ(end.threadsLeft, 0) << "threads left at the end";
        EXPECT_GE(end.computerAnswers, c.computerAnswersAtLeast);
        if (c.script.close != CloseMoment::never) expectCleanEndAfterClose(end);
    }
}

// ---- The window closed -----------------------------------------------------------

// The partner's side of one round, in the far namespace: it takes our call,
// moves first, and then does what the case wants.
enum class Partner { none, sendsAThreeStepAnswer, dropsTheConnection };

void playPartner(const SocketHandle& listener, Partner partner)
{
    SocketHandle caller;
    const auto deadline = std::chrono::steady_clock::now() + stuckAfter;
    while (!caller.IsOpen() && std::chrono::steady_clock::now() < deadline) caller = AcceptCaller(listener);
    if (!caller.IsOpen()) return;
    const vorn::net::Buffer decision = wire::killServerMessage(1);
    SendAll(caller, Bytes(decision.Data(), decision.Data() + decision.Count()));
    if (partner == Partner::dropsTheConnection) return;
    Answer answer;
    answer.steps = {1, 1, 1};  // straight ahead, from the partner's side
    SendAll(caller, encode(answer));
    // The connection stays up until our side closes it.
    while (!SeesClose(caller) && std::chrono::steady_clock::now() < deadline) {
    }
}

struct CloseCase {
    const char* name;  // also the test's, after the slash
    CopyScript script;
    Partner partner;
    // Boxes that must each have been the one open at a close, in some round.
    std::vector<std::string> openAtSomeClose = {};
};

std::vector<CloseCase> closeCases()
{
    const CopyScript searching =
        changed(againstTheComputer(CloseMoment::computerSearching), [](CopyScript& s) { s.master = true; });
    const CopyScript paced =
        changed(calling(FarNamespace::farAddress, CloseMoment::replayPause), [](CopyScript& s) { s.paced = true; });
    return {
        {"WhileTheComputerSearches", searching, Partner::none},
        {"DuringThePartnerSearch", calling(FarNamespace::farAddress, CloseMoment::partnerSearch), Partner::none},
        {"InAPauseOfThePartnersAnswer", paced, Partner::sendsAThreeStepAnswer},
        {"WithTheLostConnectionNoticeOpen", calling(FarNamespace::farAddress, CloseMoment::lostNotice),
         Partner::dropsTheConnection},
        // Who begins is drawn from the clock, so rounds go on until each notice has been seen.
        {"WithTheFirstTurnNoticeOpen", againstTheComputer(CloseMoment::firstTurnNotice), Partner::none,
         {"You go first", "I go first"}},
        {"WithThePlayAgainQuestionOpen", againstTheComputer(CloseMoment::playAgainQuestion), Partner::none},
    };
}

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

// One ctest entry a case, so that they run side by side, each in a namespace of its own.
class ClosingTheWindow : public testing::TestWithParam<CloseCase> {};

TEST_P(ClosingTheWindow, EndsTheProgramWithinTwoSecondsWithEveryThreadJoined)
{
    const CloseCase& c = GetParam();
    FarNamespace far;
    if (!far.ready()) GTEST_SKIP() << far.failure();
    SocketHandle listener;
    if (c.partner != Partner::none) {
        far.start([&] { listener = ListenOnFarGamePort(); });
        far.join();
        ASSERT_TRUE(listener.IsOpen());
    }
    long slowest = 0;
    bool clean = true;
    std::set<std::string> openAtClose;
    const auto allSeen = [&] {
        return std::all_of(c.openAtSomeClose.begin(), c.openAtSomeClose.end(),
                           [&](const std::string& box) { return openAtClose.count(box) > 0; });
    };
    for (int round = 0; clean && (round < closeRounds || (!allSeen() && round < 4 * closeRounds)); ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        CopyScript script = c.script;
        script.seed = static_cast<unsigned>(round + 1);
        if (c.partner != Partner::none) far.start([&] { playPartner(listener, c.partner); });
        Copy copy(script);
        ASSERT_TRUE(copy.started());
        const CopyEnd end = copy.finish();
        if (c.partner != Partner::none) far.join();
        clean = expectCleanEndAfterClose(end);
        slowest = std::max(slowest, end.shutdownMs);
        if (!end.boxes.empty()) openAtClose.insert(end.boxes.back());
    }
    for (const std::string& box : c.openAtSomeClose)
        EXPECT_EQ(openAtClose.count(box), 1u) << "never closed with \"" << box << "\" open";
    std::printf("the slowest of %d shutdowns took %ld ms\n", closeRounds, slowest);
}

INSTANTIATE_TEST_SUITE_P(AtEveryMoment, ClosingTheWindow, testing::ValuesIn(closeCases()),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv)
{
    selfPath = std::filesystem::read_symlink("/proc/self/exe").string();
    if (argc > 1 && std::strcmp(argv[1], "--copy") == 0)
        return quillet::testing::runScriptedCopy(quillet::testing::parseCopyArguments(argc, argv), argv[0]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
