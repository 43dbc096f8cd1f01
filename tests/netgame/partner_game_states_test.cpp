// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The partner game's events in each state it may meet them, on a loop the test
// runs, with connections that the test drives as their workers would.
#include "game/answer.h"
#include "netgame/partner_game.h"
#include "netgame/wire.h"
#include "tests/netgame/support/search_news.h"
#include "tests/support/task_loop.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <memory>
#include <optional>
#include <mutex>
#include <vector>

namespace {

using partner_game_testing::News;
using vorn::net::Buffer;
using Bytes = std::vector<std::uint8_t>;

// A connection without a socket: what is sent and which reads are queued are
// kept, and the test calls the callbacks, on any thread, as the worker would.
struct ScriptedPeer : vorn::net::IPeer {
    PeerCallbacks callbacks;
    std::mutex mutex;
    std::vector<Bytes> sent;
    std::deque<std::uint32_t> reads;

    bool Send(Buffer buffer) override
    {
        std::lock_guard lock(mutex);
        sent.emplace_back(buffer.Bytes().begin(), buffer.Bytes().end());
        return true;
    }
    bool Receive(Buffer buffer) override
    {
        std::lock_guard lock(mutex);
        reads.push_back(buffer.Count());
        return true;
    }
    bool Flush(std::chrono::milliseconds) override { return true; }
    std::size_t sends()
    {
        std::lock_guard lock(mutex);
        return sent.size();
    }
};

struct Told : PartnerGameListener {
    int answers = 0, losses = 0;
    void partnerAnswer(const Answer&) override { ++answers; }
    void partnerLost() override { ++losses; }
};

// Where an event meets the game: the search or game in hand.
enum class State { listening, calling, tossing, playing, ended };
// Which connection an event comes from, and what it is.
enum class Event { accept, serverClose, coin, callAnswered, callFailed, killServer, callClose, answerBytes, refused };

struct PartnerGameStates : testing::Test {
    quillet::testing::TaskLoop loop;
    Told told;
    std::shared_ptr<Chores> chores = std::make_shared<Chores>();
    std::mutex madeMutex;
    std::vector<std::shared_ptr<ScriptedPeer>> servers, calls;
    // What the dialog hears, in order.
    struct Dialog : PartnerSearchListener {
        std::vector<News::Kind> told;
        void partnerReady(FirstMover, const std::string&) override { told.push_back(News::Kind::ready); }
        void searchFailed(SearchFailure, CallTrouble) override { told.push_back(News::Kind::failed); }
        void callUnanswered(CallTrouble) override { told.push_back(News::Kind::unanswered); }
        bool empty() const { return told.empty(); }
        void clear() { told.clear(); }
    } dialog;
    PartnerGame game{loop, told, connections(), chores};

    PartnerConnections connections()
    {
        const auto make = [this](std::vector<std::shared_ptr<ScriptedPeer>>& into, PeerCallbacks callbacks) {
            auto peer = std::make_shared<ScriptedPeer>();
            peer->callbacks = std::move(callbacks);
            std::lock_guard lock(madeMutex);
            into.push_back(peer);
            return std::shared_ptr<vorn::net::IPeer>(peer);
        };
        return {[this, make](const std::string&, PeerCallbacks c) { return make(calls, std::move(c)); },
                [this, make](PeerCallbacks c) { return make(servers, std::move(c)); }};
    }
    ~PartnerGameStates() override { game.ShutDown(); }

    // Until nothing more happens: the chores are done and the loop has run what
    // they and the connections handed it.
    void settle()
    {
        do chores->flush();
        while (loop.runReady());
    }
    std::size_t serversMade()
    {
        std::lock_guard lock(madeMutex);
        return servers.size();
    }
    // A search, listening when it returns; the call comes back from a thread of
    // its own first.
    void search(bool calling)
    {
        const std::size_t before = serversMade();
        ASSERT_TRUE(game.StartPartnerSearch(calling ? "partner" : "", dialog));
        for (settle(); serversMade() == before; settle()) ASSERT_TRUE(loop.runNext()) << "the search never listens";
    }
    void bringTo(State state)
    {
        search(state == State::calling || state == State::tossing);
        if (state == State::tossing) {
            calls.back()->callbacks.onConnect();
            servers.back()->callbacks.onConnect();
        } else if (state == State::playing || state == State::ended) {
            servers.back()->callbacks.onConnect();
            settle();
            ASSERT_TRUE(game.BeginPartnerGame());
            if (state == State::ended) servers.back()->callbacks.onClose();
        }
        settle();
        dialog.clear();
        told.losses = 0;
    }
    static Buffer bufferOf(const Bytes& bytes) { return Buffer(std::span<const std::uint8_t>(bytes)); }
    void deliver(Event event, ScriptedPeer& server, ScriptedPeer* call)
    {
        switch (event) {
        case Event::accept: server.callbacks.onConnect(); break;
        case Event::serverClose: server.callbacks.onClose(); break;
        case Event::coin: server.callbacks.onReceive(wire::coinMessage(7)); break;
        case Event::answerBytes: {
            const Bytes message = wire::answerMessage(Answer());
            server.callbacks.onReceive(bufferOf(Bytes(message.begin(), message.begin() + wire::lengthWordSize)));
            settle();
            server.callbacks.onReceive(bufferOf(Bytes(message.begin() + wire::lengthWordSize, message.end())));
            break;
        }
        case Event::callAnswered: call->callbacks.onConnect(); break;
        case Event::callFailed: call->callbacks.onCallFailed(ECONNREFUSED); break;
        case Event::killServer: call->callbacks.onReceive(wire::killServerMessage(1)); break;
        case Event::callClose: call->callbacks.onClose(); break;
        case Event::refused: game.partnerFault("an answer the rules refuse"); break;
        }
        settle();
    }
};

struct Case {
    const char* name;
    State state;
    Event event;
    std::optional<News::Kind> dialogTold;  // what the dialog hears
    int losses;
    int answers = 0;
};

TEST_F(PartnerGameStates, EachEventIsTakenInTheStateItFinds)
{
    const Case cases[] = {
        {"a call taken while only listening decides", State::listening, Event::accept, News::Kind::ready, 0},
        {"the Server lost while listening", State::listening, Event::serverClose, {}, 1},
        {"our call refused while calling", State::calling, Event::callFailed, News::Kind::unanswered, 0},
        {"the partner decides on our call", State::calling, Event::killServer, News::Kind::ready, 0},
        {"our call closed while calling", State::calling, Event::callClose, {}, 1},
        {"the partner decides during the toss", State::tossing, Event::killServer, News::Kind::ready, 0},
        {"a close of the partner's call during the toss waits for ours", State::tossing, Event::serverClose, {}, 0},
        {"a close of our call during the toss", State::tossing, Event::callClose, {}, 1},
        {"a second accept in a game", State::playing, Event::accept, {}, 0},
        {"a coin in a game is no answer", State::playing, Event::coin, {}, 1},
        {"an answer in a game", State::playing, Event::answerBytes, {}, 0, 1},
        {"the peer closed in a game", State::playing, Event::serverClose, {}, 1},
        {"an answer the session refuses", State::playing, Event::refused, {}, 1},
        {"an answer refused after the loss", State::ended, Event::refused, {}, 0},
        {"a close after the loss", State::ended, Event::serverClose, {}, 0},
        {"bytes after the loss", State::ended, Event::answerBytes, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bringTo(c.state);
        const int answersBefore = told.answers;
        deliver(c.event, *servers.back(), calls.empty() ? nullptr : calls.back().get());
        if (!c.dialogTold) {
            EXPECT_TRUE(dialog.empty());
        } else {
            ASSERT_EQ(dialog.told.size(), 1u);
            EXPECT_EQ(dialog.told.front(), *c.dialogTold);
        }
        EXPECT_EQ(told.losses, c.losses);
        EXPECT_EQ(told.answers - answersBefore, c.answers);
        game.forgetDialog();
        game.StartTeardown();
        settle();
        calls.clear();
    }
}

// The partner who decides the toss sends its decision on our call and then closes
// its own; the two connections' workers hand their news over in either order, and
// our call tells which it was.
TEST_F(PartnerGameStates, ThePartnersCallMayCloseBeforeItsDecisionArrives)
{
    struct Sequence {
        const char* name;
        Event then;  // on our call, once the partner's has closed
        std::optional<News::Kind> dialogTold;
        int losses;
    };
    for (const Sequence s : {Sequence{"its decision follows: the game is agreed", Event::killServer, News::Kind::ready, 0},
                             Sequence{"our call closes too: the partner is gone", Event::callClose, {}, 1}}) {
        SCOPED_TRACE(s.name);
        bringTo(State::tossing);
        deliver(Event::serverClose, *servers.back(), calls.back().get());
        deliver(s.then, *servers.back(), calls.back().get());
        if (!s.dialogTold) {
            EXPECT_TRUE(dialog.empty());
        } else {
            ASSERT_EQ(dialog.told.size(), 1u);
            EXPECT_EQ(dialog.told.front(), *s.dialogTold);
            EXPECT_TRUE(game.BeginPartnerGame()) << "played on our call";
        }
        EXPECT_EQ(told.losses, s.losses);
        game.forgetDialog();
        game.StartTeardown();
        settle();
        calls.clear();
    }
}

// The connections of a search given up may still report before the chores have
// deleted them: none of it reaches the search in hand, whatever it has come to.
TEST_F(PartnerGameStates, EventsOfASearchGivenUpAreDropped)
{
    for (const State now : {State::calling, State::tossing, State::playing}) {
        for (const Event event : {Event::accept, Event::serverClose, Event::coin, Event::callAnswered, Event::callFailed,
                                  Event::killServer, Event::callClose, Event::answerBytes}) {
            SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(now) << ", event " << static_cast<int>(event));
            search(true);
            const std::shared_ptr<ScriptedPeer> oldServer = servers.back(), oldCall = calls.back();
            game.StartTeardown();
            bringTo(now);
            ScriptedPeer* newCall = calls.back() == oldCall ? nullptr : calls.back().get();
            const auto sentNow = [&] { return servers.back()->sends() + (newCall ? newCall->sends() : 0); };
            const std::size_t sentBefore = sentNow();
            deliver(event, *oldServer, oldCall.get());
            EXPECT_TRUE(dialog.empty());
            EXPECT_EQ(told.losses, 0);
            EXPECT_EQ(told.answers, 0);
            EXPECT_EQ(sentNow(), sentBefore) << "nothing goes out for it";
            EXPECT_TRUE(oldServer->sent.empty() && oldCall->sent.empty());
            game.forgetDialog();
            game.StartTeardown();
            settle();
        }
    }
}

// The search thread's call comes back after the user gave the search up: it is
// not kept, nothing is read from it, and the search does not listen.
TEST_F(PartnerGameStates, ACallThatComesBackAfterCancelIsDropped)
{
    ASSERT_TRUE(game.StartPartnerSearch("partner", dialog));
    game.forgetDialog();  // as Cancel does
    game.StartTeardown();
    ASSERT_TRUE(loop.runNext()) << "the call comes back";
    settle();
    std::lock_guard lock(madeMutex);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls.front()->reads.empty());
    EXPECT_TRUE(servers.empty()) << "a search given up never listens";
}

} // namespace
