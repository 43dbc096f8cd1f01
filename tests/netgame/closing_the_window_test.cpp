// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of a copy of the game closed at six moments, each many times in a
// row, as a window manager closes it: the process ends within two seconds of the
// close, with exit code 0 and every thread joined. While a box or the connect
// dialog is open over the window the close is ignored, as it is for a user; the
// scripted user then answers what is open and closes the window again.
#include "netgame/wire.h"
#include "tests/netgame/support/copy_under_test.h"
#include "tests/netgame/support/far_namespace.h"
#include "tests/netgame/support/partner_game_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace quillet::testing;
using partner_game_testing::ListenOnFarGamePort;
using vorn::net::SocketHandle;

// Each way of closing is tried this often, fewer times where a sanitizer makes
// every start of a copy slow.
constexpr int closeRounds = sanitized ? 20 : 50;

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
    SendAll(caller, wire::answerMessage(answer));
    // The connection stays up until our side closes it.
    while (!SeesClose(caller) && std::chrono::steady_clock::now() < deadline) {
    }
}

struct CloseCase {
    const char* name;  // also the test's, after the slash
    CopyScript script;
    Partner partner;
    // What may be open over the window when the close is ignored (the first line
    // of a box, a dialog's title); empty: the close is never ignored.
    std::vector<std::string> openAtIgnoredClose = {};
    // Of those, what must have been open at an ignored close in some round.
    std::vector<std::string> openInSomeRound = {};
};

std::vector<CloseCase> closeCases()
{
    const CopyScript searching =
        changed(againstTheComputer(CloseMoment::computerSearching), [](CopyScript& s) { s.master = true; });
    const CopyScript paced =
        changed(calling(FarNamespace::farAddress, CloseMoment::replayPause), [](CopyScript& s) { s.paced = true; });
    return {
        {"WhileTheComputerSearches", searching, Partner::none},
        {"DuringThePartnerSearch", calling(FarNamespace::farAddress, CloseMoment::partnerSearch), Partner::none,
         {"Connect to partner"}},
        {"InAPauseOfThePartnersAnswer", paced, Partner::sendsAThreeStepAnswer},
        {"WithTheLostConnectionNoticeOpen", calling(FarNamespace::farAddress, CloseMoment::lostNotice),
         Partner::dropsTheConnection, {"Connection to the partner was lost"}},
        // The rounds' seeds make either side begin.
        {"WithTheFirstTurnNoticeOpen", againstTheComputer(CloseMoment::firstTurnNotice), Partner::none,
         {"You go first", "I go first"}, {"You go first", "I go first"}},
        {"WithThePlayAgainQuestionOpen", againstTheComputer(CloseMoment::playAgainQuestion), Partner::none,
         {"You win!", "You lose."}},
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
    std::set<std::string> openAtIgnoredClose;
    for (int round = 0; round < closeRounds && clean; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        CopyScript script = c.script;
        script.seed = static_cast<unsigned>(round + 1);
        // The first round keeps the game's own pace; the others pause a tenth as
        // long, since what they test is a close in a pause, not its length.
        script.pace = round == 0 ? 100 : 10;
        if (c.partner != Partner::none) far.start([&] { playPartner(listener, c.partner); });
        Copy copy(script);
        ASSERT_TRUE(copy.started());
        const CopyEnd end = copy.finish();
        if (c.partner != Partner::none) far.join();
        clean = expectCleanEndAfterClose(end);
        if (c.openAtIgnoredClose.empty()) {
            EXPECT_EQ(end.closesIgnored.size(), 0u) << "a close was ignored with nothing open";
        } else {
            EXPECT_EQ(end.closesIgnored.size(), 1u) << "one close ignored while something is open, the next one taken";
        }
        for (const std::string& open : end.closesIgnored) {
            EXPECT_NE(std::find(c.openAtIgnoredClose.begin(), c.openAtIgnoredClose.end(), open),
                      c.openAtIgnoredClose.end())
                << "the close was ignored with \"" << open << "\" open";
            openAtIgnoredClose.insert(open);
        }
        clean = clean && !::testing::Test::HasFailure();
        slowest = std::max(slowest, end.shutdownMs);
    }
    for (const std::string& open : c.openInSomeRound)
        EXPECT_EQ(openAtIgnoredClose.count(open), 1u) << "never closed with \"" << open << "\" open";
    std::printf("the slowest of %d shutdowns took %ld ms\n", closeRounds, slowest);
}

INSTANTIATE_TEST_SUITE_P(AtEveryMoment, ClosingTheWindow, testing::ValuesIn(closeCases()),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

} // namespace
