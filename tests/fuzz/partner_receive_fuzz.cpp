// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fed_connections.h"
#include "tests/support/task_loop.h"
#include "netgame/partner_game.h"
#include "netgame/remote_opponent.h"
#include "netgame/wire.h"
#include "tests/game/session_test_window.h"
#include "tests/support/field_snapshot.h"
#include "tests/support/scripted_opponent.h"


namespace {

using FedPeer = fuzz::FedPeer<>;

// As the main window: the answers go to the partner's player, and a loss ends
// the partner game.
struct Owner : PartnerGameListener {
    PartnerOpponent* partnerPlayer = nullptr;
    bool lost = false;
    void partnerAnswer(const Answer& answer) override { partnerPlayer->receive(answer); }
    void partnerLost() override { lost = true; }
};

} // namespace

// The receive path of a running partner game fed arbitrary bytes in arbitrary
// pieces, between turns of the user's side: nothing is ever asked to be read
// beyond the bound, nothing of a lost partner reaches the session, and the Field
// keeps only whole moves (every one of them taken back at the end gives the start).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    SessionTestWindow window;
    fuzz::FedConnections made;
    quillet::testing::TaskLoop loop;
    Owner owner;
    PartnerGame partner(loop, owner, made.connections());
    PartnerOpponent partnerPlayer(partner);
    owner.partnerPlayer = &partnerPlayer;
    // Who plays before the partner game and once the partner is lost.
    ScriptedOpponent computer;
    const Sitting computerSitting{&computer, nullptr, paceForAPerson, NextGameFirst::drawn};
    GameSession session(window);
    session.seat(computerSitting);
    const auto partnerSeated = [&] { return &session.opponent() == &partnerPlayer; };
    // The main window's loop, run until nothing more happens: the partner
    // game's tasks, which queue the next reads, and the session's.
    const auto runLoops = [&](FedPeer& peer) {
        for (bool busy = true; busy;) {
            busy = loop.runReady();
            while (window.pendingTasks() > 0) {
                fuzz::require(window.deliverOne(session), "a posted task is lost");
                busy = true;
            }
            busy = peer.pump() || busy;
        }
    };
    // A partner that calls us while we only listen, as the program agrees it.
    struct Dialog final : PartnerSearchListener {
        bool agreed = false;
        void partnerReady(FirstMover, const std::string&) override { agreed = true; }
        void searchFailed(SearchFailure, CallTrouble) override {}
        void callUnanswered(CallTrouble) override {}
    } dialog;
    fuzz::require(partner.StartPartnerSearch("", dialog), "no search");
    while (!made.serverMade()) fuzz::require(loop.runNext(), "the search does not listen");
    const std::shared_ptr<FedPeer> peer = made.nextServer();
    peer->onConnect();
    // The decision is kept once the chores have seen it out.
    while (!dialog.agreed) fuzz::require(loop.runNext(), "the game is not agreed");
    partner.forgetDialog();
    partnerPlayer.begin();
    session.seat({&partnerPlayer, nullptr, paceForAPerson, NextGameFirst::alternating});
    session.startGame(in.ConsumeBool());
    fuzz::require(partner.BeginPartnerGame(), "the game does not begin");
    Field& field = *session.field();
    const FieldSnapshot start(field);
    bool reading = true;
    while (in.remaining_bytes() > 0 && partnerSeated() && !field.ballInGoal()) {
        if (!session.awaitingOpponent()) {
            if (!fuzz::playUserTurn(session, in)) break;
            continue;
        }
        std::vector<std::uint8_t> piece;
        if (in.ConsumeBool()) {
            // In the partner's view, as it would send it.
            Answer answer = fuzz::partnerAnswer(in, field);
            answer.mirror();
            piece = wire::answerMessage(answer);
        } else {
            piece = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 40));
        }
        // The transport delivers the bytes in pieces of any size.
        std::span<const std::uint8_t> rest(piece);
        while (!rest.empty()) {
            const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, rest.size());
            peer->feed(rest.first(n));
            rest = rest.subspan(n);
            runLoops(*peer);
            reading = peer->drained();
            if (std::exchange(owner.lost, false)) {
                // As the main window takes it: the session tells the partner gone
                // once its answers are replayed (all are by now), and the computer
                // plays on.
                partnerPlayer.lost();
                fuzz::require(window.opponentsGone == 1, "the partner's loss is not told");
                partner.StartTeardown();
                session.seat(computerSitting);
                break;
            }
            if (!reading) break;
        }
        if (!partnerSeated() || !reading) break;
    }
    // Nothing of a partner that is lost reaches the session any more.
    if (!partnerSeated()) {
        const FieldSnapshot lost(field);
        peer->feed(in.ConsumeRemainingBytes<std::uint8_t>());
        loop.runReady();
        fuzz::require(window.pendingTasks() == 0 && FieldSnapshot(field) == lost, "a lost partner still plays");
    }
    fuzz::takeEverythingBack(field);
    FieldSnapshot end(field);
    // A partner lost during its turn hands a whole turn to the user's side.
    if (!partnerSeated()) end.phase = start.phase;
    fuzz::require(end == start, "taking every move back left another Field");
    partner.ShutDown();
    return 0;
}
