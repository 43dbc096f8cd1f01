// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/self_play.h"
#include "netgame/wire.h"
#include "tests/net/support/raw_partner.h"
#include "tests/netgame/support/length_word.h"
#include "tests/netgame/support/self_play_referee.h"
#include "tests/netgame/support/self_play_wire.h"
#include "tests/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// One self-play copy in this process, with its real main window on the offscreen
// platform; the test is the other copy, on a plain socket, and plays it with the
// library's computer player.
namespace self_play_testing {

using quillet::testing::AcceptCaller;
using quillet::testing::Bytes;
using quillet::testing::lengthWord;
using quillet::testing::CallGamePort;
using quillet::testing::CallIsRefused;
using quillet::testing::CallUntilAnswered;
using quillet::testing::LibraryAnswer;
using quillet::testing::ListenOnGamePort;
using quillet::testing::NothingToRead;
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

struct SelfPlayCopy : MainWindowTest {
    SelfPlay selfPlay;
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
        selfPlay.shutDown();
    }

    bool start(SelfPlayRole role)
    {
        return selfPlay.start(role, main.session(), main.computerPlayer(), main, main.window());
    }
    // Our copy as the client; the test listens and takes its call.
    void startClient()
    {
        const SocketHandle listener = ListenOnGamePort();
        ASSERT_TRUE(start(SelfPlayRole::client));
        other = AcceptCaller(listener);
        ASSERT_TRUE(other.IsOpen());
    }
    // Our copy as the server; the test calls it and reads the init command.
    void startServer()
    {
        ASSERT_TRUE(start(SelfPlayRole::server));
        other = CallUntilAnswered(10s);
        ASSERT_TRUE(other.IsOpen());
        // The window's loop takes the call and sends the command.
        ASSERT_TRUE(processUntil([this] { return WaitForBytes(other, 0ms); })) << "no init command";
        init = ReceiveUpTo(other, wire::initCommandSize);
        const std::optional<bool> clientFirst = wire::readInitCommand(init);
        ASSERT_TRUE(clientFirst) << "no init command";
        referee.begin(*clientFirst);
    }
    Bytes init;  // what our server sent as its init command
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

} // namespace self_play_testing
