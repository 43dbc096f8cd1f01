// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fed_peer.h"
#include "ai/computer_opponent.h"
#include "netgame/remote_opponent.h"
#include "netgame/self_play_exchange.h"
#include "netgame/wire.h"
#include "tests/game/session_test_window.h"
#include "tests/support/field_snapshot.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace {

using FedPeer = fuzz::FedPeer<>;

// What self-play tells the user.
struct Notices {
    std::mutex mutex;
    bool begun = false;  // the init command's game is laid out
    std::vector<std::optional<std::string>> failures;  // the reasons
};

Notices& notices()
{
    static Notices instance;
    return instance;
}

void onFailure(const std::optional<std::string>& reason)
{
    std::lock_guard lock(notices().mutex);
    notices().failures.push_back(reason);
}

bool failed()
{
    std::lock_guard lock(notices().mutex);
    return !notices().failures.empty();
}

// As the main window's loop: the peer's events and the session's tasks, in order.
void deliverPosted(GameSession& session, SessionTestWindow& window)
{
    while (window.pendingTasks() > 0) fuzz::require(window.deliverOne(session), "a posted task is lost");
}

// Until nothing more happens: each event run queues the next read, which the
// bytes that wait fill.
void settle(GameSession& session, SessionTestWindow& window, FedPeer& peer)
{
    do deliverPosted(session, window);
    while (peer.pump());
}

// Until the local computer has played and its answer is replayed: then it is the
// other copy's turn.
void letOurComputerPlay(GameSession& session, SessionTestWindow& window)
{
    deliverPosted(session, window);
    while (session.awaitingOpponent()) {
        fuzz::require(window.deliverOne(session), "our computer does not answer");
        deliverPosted(session, window);
    }
}

// The kicks of a side whose opponent is blocked, landing where the input says.
Answer kicksAnswer(FuzzedDataProvider& in, const Field& position)
{
    Field field;
    field.copyPositionFrom(position);
    Answer answer;
    for (int kick = 0; kick < 8 && !field.ballInGoal(); ++kick) {
        const auto targets = fuzz::kickTargets(field);
        if (targets.empty()) break;
        const auto [tx, ty] = targets[in.ConsumeIntegralInRange<std::size_t>(0, targets.size() - 1)];
        answer.penalty.push_back(directionAndLength(tx - field.x, ty - field.y));
        if (field.penaltyKick(tx, ty) == 1) break;
    }
    if (!answer.penalty.empty() && in.ConsumeIntegralInRange(0, 7) == 0)
        answer.penalty.back().length = in.ConsumeIntegral<std::int32_t>();
    return answer;
}

// The other copy's next bytes, in its own view as it would send them: the init
// command while the client waits for it, most often an answer made from the
// position with values changed to anything, sometimes bytes of any kind.
std::vector<std::uint8_t> nextPiece(FuzzedDataProvider& in, const GameSession& session, bool client, const Field& field)
{
    if (in.ConsumeIntegralInRange(0, 7) == 0)
        return in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 40));
    if (client && session.noGameYet()) {
        const vorn::net::Buffer init = wire::initCommandMessage(in.ConsumeBool());
        return {init.Data(), init.Data() + init.Count()};
    }
    Answer answer =
        listLegalTurns(field).empty() && in.ConsumeBool() ? kicksAnswer(in, field) : fuzz::partnerAnswer(in, field);
    answer.mirror();
    return wire::answerMessage(answer);
}

} // namespace

// The computer's draws among equal turns come from a fixed seed, so that an input
// that failed plays the same way again.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QUILLET_SEED", "1", 1);
    return 0;
}

// Self-play's receive path, as client or server, fed the other copy's bytes in
// any pieces through a peer without a socket, the local computer answering each
// turn: nothing asks to read beyond the bound, a message the exchange cannot take
// ends self-play with its box ("Wrong answer format: " and why) after which
// nothing more is read or replayed, and the Field keeps only whole moves (every
// one of them taken back gives the start of the game under way).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    {
        std::lock_guard lock(notices().mutex);
        notices().begun = false;
        notices().failures.clear();
    }
    SessionTestWindow window;
    ComputerPlayer computerPlayer;
    std::unique_ptr<OtherCopyOpponent> otherCopy;
    std::unique_ptr<ComputerOpponent> localComputer;
    GameSession session(window);
    const bool client = in.ConsumeBool();
    FedPeer* peer = nullptr;
    SelfPlayEvents events{
        [&session](bool localFirst) {
            {
                std::lock_guard lock(notices().mutex);
                fuzz::require(!std::exchange(notices().begun, true), "a second init command taken");
            }
            session.startGame(localFirst);
        },
        [&otherCopy](const Answer& answer) { otherCopy->receive(answer); },
        onFailure,
    };
    auto exchange = std::make_unique<SelfPlayExchange>(
        client ? SelfPlayRole::client : SelfPlayRole::server, window, std::move(events),
        [&peer](vorn::net::PeerCallbacks callbacks) -> std::unique_ptr<vorn::net::IPeer> {
            auto made = std::make_unique<FedPeer>();
            made->onReceive = std::move(callbacks.onReceive);
            made->onConnect = std::move(callbacks.onConnect);
            peer = made.get();
            return made;
        });
    // As ui's SelfPlay seats the players.
    otherCopy = std::make_unique<OtherCopyOpponent>(*exchange);
    localComputer = std::make_unique<ComputerOpponent>(computerPlayer, window, Strength::Classic);
    session.seat({localComputer.get(), otherCopy.get(), paceBetweenComputers, NextGameFirst::notTheLastToMove});
    // The other copy's call is taken.
    if (!client) peer->onConnect();
    Field& field = *session.field();
    const FieldSnapshot beforeAnyGame(field);
    bool reading = true;
    while (reading && in.remaining_bytes() > 0 && !failed()) {
        letOurComputerPlay(session, window);
        const std::vector<std::uint8_t> piece = nextPiece(in, session, client, field);
        // The transport delivers the bytes in pieces of any size.
        std::span<const std::uint8_t> rest(piece);
        while (reading && !rest.empty() && !failed()) {
            const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, rest.size());
            peer->feed(rest.first(n));
            rest = rest.subspan(n);
            settle(session, window, *peer);
            reading = peer->drained();
        }
    }
    if (failed()) {
        // Nothing more of the other copy's is read or replayed.
        letOurComputerPlay(session, window);
        const FieldSnapshot stopped(field);
        peer->feed(in.ConsumeRemainingBytes<std::uint8_t>());
        settle(session, window, *peer);
        fuzz::require(FieldSnapshot(field) == stopped, "a stopped self-play still plays");
        std::lock_guard lock(notices().mutex);
        fuzz::require(notices().failures.size() == 1, "more than one failure box");
        fuzz::require(notices().failures[0].has_value(), "a failure of another kind");
    } else {
        letOurComputerPlay(session, window);
    }
    fuzz::takeEverythingBack(field);
    if (session.noGameYet()) {
        fuzz::require(FieldSnapshot(field) == beforeAnyGame, "a Field changed before any game");
    } else {
        Field start;
        start.newGame(field.localFirst);
        fuzz::require(FieldSnapshot(field) == FieldSnapshot(start), "taking every move back left another Field");
    }
    session.destroyField();
    localComputer.reset();
    otherCopy.reset();
    exchange.reset();
    return 0;
}
