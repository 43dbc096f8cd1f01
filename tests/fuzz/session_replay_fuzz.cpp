// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_support.h"
#include "netgame/remote_opponent.h"
#include "tests/game/session_test_window.h"
#include "tests/support/field_snapshot.h"

#include <stdexcept>

namespace {

struct QuietPartner : PartnerLink {
    int faults = 0;
    void send(const Answer&) override {}
    void partnerFault(const std::string&) override { ++faults; }
};

// The partner's next answer: raw bytes as they come off the wire, or one made
// from the position.
std::optional<Answer> nextAnswer(FuzzedDataProvider& in, const Field& field)
{
    if (in.ConsumeIntegralInRange(0, 7) != 0) return fuzz::partnerAnswer(in, field);
    const std::vector<std::uint8_t> body = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(13, 80));
    try {
        Answer answer(body.size(), body.data());
        answer.mirror();
        return answer;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

// A partner game through the real session: the user's turns are clicked, the
// partner's answers come from the input. An answer is replayed whole or not at
// all (then the partner is refused and the Field is as before it); at the end
// every move is taken back and the Field is the one the game began with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    SessionTestWindow window;
    QuietPartner partner;
    PartnerOpponent partnerPlayer(partner);
    GameSession session(window);
    // As the main window lays out a partner game.
    partnerPlayer.begin();
    session.seat({&partnerPlayer, nullptr, paceForAPerson, NextGameFirst::alternating});
    session.startGame(in.ConsumeBool());
    Field& field = *session.field();
    const FieldSnapshot start(field);
    while (in.remaining_bytes() > 0 && partner.faults == 0 && !field.ballInGoal()) {
        if (!session.awaitingOpponent()) {
            if (!fuzz::playUserTurn(session, in)) break;
            continue;
        }
        const std::optional<Answer> answer = nextAnswer(in, field);
        if (!answer) continue;
        const FieldSnapshot before(field);
        partnerPlayer.receive(*answer);
        while (window.pendingTasks() > 0) fuzz::require(window.deliverOne(session), "a posted task is lost");
        if (partner.faults > 0) {
            fuzz::require(FieldSnapshot(field) == before, "a refused answer moved the ball");
        } else {
            fuzz::require(field.history.size() == before.history.size() + fuzz::entriesOf(*answer),
                          "an accepted answer was not replayed whole");
            fuzz::require(field.ballInGoal() || !session.awaitingOpponent(), "the turn did not come back");
        }
    }
    fuzz::takeEverythingBack(field);
    fuzz::require(FieldSnapshot(field) == start, "taking every move back left another Field");
    return 0;
}
