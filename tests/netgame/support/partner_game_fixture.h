// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The partner game against a scripted partner at the other end of a raw socket:
// what the partner game's tests share.
#include "game/answer.h"
#include "game/random.h"
#include "netgame/partner_game.h"
#include "netgame/remote_opponent.h"
#include "netgame/wire.h"
#include "tests/game/session_test_window.h"
#include "tests/netgame/support/game_thread.h"
#include "tests/net/support/raw_partner.h"
#include "tests/netgame/support/length_word.h"
#include "tests/netgame/support/far_namespace.h"
#include "tests/netgame/support/search_news.h"
#include "tests/support/scripted_opponent.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <thread>

namespace partner_game_testing {

using quillet::testing::AcceptCaller;
using quillet::testing::Bytes;
using quillet::testing::lengthWord;
using quillet::testing::FarNamespace;
using quillet::testing::ReceiveUpTo;
using quillet::testing::SeesClose;
using quillet::testing::SendAll;
using namespace std::chrono_literals;
using vorn::net::SocketHandle;

inline constexpr auto patience = 10s;

inline sockaddr_in gamePortOf(const char* host)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(6881);
    ::inet_pton(AF_INET, host, &address.sin_addr);
    return address;
}

// The partner's end: calls our game port as the other copy's Client would,
// retrying while our Server is not yet listening.
inline SocketHandle CallWhenListening(const char* host = "127.0.0.1")
{
    const auto until = std::chrono::steady_clock::now() + patience;
    const sockaddr_in address = gamePortOf(host);
    for (;;) {
        SocketHandle socket(::socket(AF_INET, SOCK_STREAM, 0));
        if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
        if (std::chrono::steady_clock::now() > until) return SocketHandle();
        std::this_thread::sleep_for(10ms);
    }
}

// The partner's listening end, on every address of the far namespace.
inline SocketHandle ListenOnFarGamePort()
{
    SocketHandle socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = gamePortOf("0.0.0.0");
    const int on = 1;
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.Get(), 4) != 0)
        return SocketHandle();
    return socket;
}

inline Bytes coinBytes(std::int32_t coin)
{
    const vorn::net::Buffer b = wire::coinMessage(coin);
    return Bytes(b.Data(), b.Data() + b.Count());
}

inline Answer readAnswer(const SocketHandle& socket)
{
    const Bytes word = ReceiveUpTo(socket, 4);
    const std::optional<std::uint32_t> length = wire::readAnswerLength(word);
    if (!length) throw std::runtime_error("no length word from our side");
    const Bytes body = ReceiveUpTo(socket, *length);
    return Answer(body.size(), body.data());
}

// The losses the partner game tells, kept for the test to wait on.
class Losses {
public:
    void note()
    {
        {
            std::lock_guard lock(mutex_);
            ++count_;
        }
        told_.notify_all();
    }
    bool wait()
    {
        std::unique_lock lock(mutex_);
        return told_.wait_for(lock, patience, [this] { return count_ > 0; });
    }
    // How many were told since the last take.
    int take()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(count_, 0);
    }

private:
    std::mutex mutex_;
    std::condition_variable told_;
    int count_ = 0;
};

// What owns the partner game, as the main window does: the partner's answers go
// to its player, the losses are kept. The partner game runs on a thread of its
// own, which may call the listener and the dialog's listener until it is gone,
// so they are made before it; the session, which tells its players until it
// goes, is made after them.
struct PartnerGameOverTheWire : testing::Test {
    SessionTestWindow window;
    Losses losses;
    struct Listener : PartnerGameListener {
        PartnerGameOverTheWire& owner;
        explicit Listener(PartnerGameOverTheWire& o) : owner(o) {}
        // Handed to the session's thread: the main window's partner game runs on
        // the window's own.
        void partnerAnswer(const Answer& answer) override
        {
            owner.window.post([&player = owner.partnerPlayer, answer] { player.receive(answer); });
        }
        void partnerLost() override { owner.losses.note(); }
    } partnerListener{*this};
    SearchNews dialog;
    ThreadedPartnerGame partnerGame{partnerListener};
    PartnerOpponent partnerPlayer{partnerGame};
    // The computer the window seats before and after a partner game.
    ScriptedOpponent computer;
    GameSession session{window};

    PartnerGameOverTheWire() { seatTheComputer(); }
    ~PartnerGameOverTheWire() override { session.destroyField(); }

    void seatTheComputer() { session.seat({&computer, nullptr, paceForAPerson, NextGameFirst::drawn}); }
    bool partnerSeated() const { return &session.opponent() == &partnerPlayer; }

    // Our side only listens; the partner calls and our side decides at once.
    // Returns the partner's end and the dialog's result.
    std::pair<SocketHandle, std::uint32_t> agreeAsTheListeningSide()
    {
        EXPECT_TRUE(partnerGame.StartPartnerSearch("", dialog));
        return agreeWithTheCaller();
    }
    // The same once the search listens.
    std::pair<SocketHandle, std::uint32_t> agreeWithTheCaller()
    {
        SocketHandle partner = CallWhenListening();
        EXPECT_TRUE(partner.IsOpen());
        const Bytes killServer = ReceiveUpTo(partner, wire::killServerSize);
        EXPECT_EQ(killServer.size(), wire::killServerSize);
        const std::optional<News> ready = dialog.next();
        partnerGame.forgetDialog();  // as the dialog does when it closes
        EXPECT_TRUE(ready);
        if (!ready) return {std::move(partner), 0};
        EXPECT_EQ(ready->kind, News::Kind::ready);
        EXPECT_EQ(ready->caller, "127.0.0.1") << "the caller's address, for the status line";
        const std::uint32_t result = ready->detail;
        EXPECT_EQ(Bytes(killServer.begin(), killServer.begin() + 11), Bytes({'k', 'i', 'l', 'l', ' ', 's', 'e', 'r', 'v', 'e', 'r'}));
        EXPECT_EQ(killServer[11], '0' + result) << "the digit is the sender's own result";
        EXPECT_EQ(killServer[12], 0);
        return {std::move(partner), result};
    }
    // The dialog's next news but why our call goes unanswered, which may come
    // any time while a search calls.
    std::optional<News> dialogOutcome()
    {
        for (;;) {
            std::optional<News> news = dialog.next();
            if (!news || news->kind != News::Kind::unanswered) return news;
        }
    }
    // As the main window lays out the game the dialog agreed, with the partner
    // seated before the partner game begins.
    void seatThePartner(bool localFirst)
    {
        partnerPlayer.begin();
        session.seat({&partnerPlayer, nullptr, paceForAPerson, NextGameFirst::alternating});
        session.startGame(localFirst);
    }
    void beginGame(std::uint32_t result)
    {
        seatThePartner(result == 1);
        ASSERT_TRUE(partnerGame.BeginPartnerGame());
    }
    void deliverAnswer() { ASSERT_TRUE(window.deliverAnswer(session)); }
    // The game agreed with result begins, and each side plays a turn; the
    // answers cross mirrored.
    void playATurnEach(const SocketHandle& partner, std::uint32_t result)
    {
        ASSERT_TRUE(result == 1 || result == 2);
        beginGame(result);
        const Bytes partnerTurn = {0x19, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
        if (result == 2) {  // the partner opens: three steps left in its view, right in ours
            SendAll(partner, partnerTurn);
            deliverAnswer();
            EXPECT_EQ(session.field()->x, 14);
            EXPECT_FALSE(session.awaitingOpponent());
        }
        const std::int32_t x = session.field()->x;
        for (std::int32_t y : {14, 13, 12}) session.onPointClicked(x, y);
        const Answer sent = readAnswer(partner);
        EXPECT_EQ(sent.steps, (std::vector<Direction>{1, 1, 1})) << "sent as played, never mirrored";
        if (result == 1) {
            SendAll(partner, partnerTurn);
            deliverAnswer();
            EXPECT_EQ(session.field()->x, x + 3);
        }
        EXPECT_TRUE(noLoss());
    }
    // The loss is told, once, and the owner takes it as the main window does: the
    // session says the partner is gone once what it handed over has been
    // replayed (here at once: nothing waits), and the owner ends the partner game
    // and seats the computer.
    void expectLoss()
    {
        ASSERT_TRUE(losses.wait());
        partnerGame.sync();
        EXPECT_EQ(losses.take(), 1) << "told once";
        const int goneBefore = window.opponentsGone;
        if (partnerSeated()) partnerPlayer.lost();
        else session.afterReplay([this] { window.opponentGone(); });
        EXPECT_EQ(window.opponentsGone, goneBefore + 1) << "the session tells the window the partner is gone";
        partnerGame.StartTeardown();
        seatTheComputer();
    }
    // No loss was told of what has been handed over so far.
    bool noLoss()
    {
        partnerGame.sync();
        return losses.take() == 0;
    }
};

// The partner in a namespace of its own, listening on the game port as our side does.
struct PartnerElsewhere : PartnerGameOverTheWire {
    FarNamespace far;
    void SetUp() override
    {
        if (!far.ready()) GTEST_SKIP() << far.failure();
    }
};

} // namespace partner_game_testing
