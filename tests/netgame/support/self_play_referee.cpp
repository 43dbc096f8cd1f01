// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/self_play_referee.h"

#include "game/answer_check.h"

namespace quillet::testing {

namespace {

// Replays on one field the answers both copies send. begin lays out a game; judge then checks
// whose turn it is and whether the answer is legal, and only after that plays it. A goal or a
// second doPen in a row lays out the next game, while the counts run on.
SelfPlayReferee::Side other(SelfPlayReferee::Side side)
{
    return side == SelfPlayReferee::Side::server ? SelfPlayReferee::Side::client : SelfPlayReferee::Side::server;
}

} // namespace

const char* nameOf(SelfPlayReferee::Side side) { return side == SelfPlayReferee::Side::server ? "server" : "client"; }

void SelfPlayReferee::begin(bool clientFirst) { layOut(clientFirst ? Side::client : Side::server); }

// The other copy plays the local player's side of viewOf's field.
void SelfPlayReferee::layOut(Side first)
{
    field_.newGame(first != viewOf_);
    toMove_ = first;
    lastWasDoPen_ = false;
}

std::optional<std::string> SelfPlayReferee::judge(Side from, const Answer& sent)
{
    if (!toMove_) return std::string("an answer before the init command");
    if (from != *toMove_) return std::string("an answer of the ") + nameOf(from) + " out of turn";
    Answer answer = sent;
    // The field is kept in viewOf's orientation alone, so an answer of the other side is turned
    // round, on a copy, before it is checked and played.
    if (from != viewOf_) answer.mirror();
    const std::optional<std::string> fault =
        lastWasDoPen_ ? findKicksAnswerFault(field_, answer) : findAnswerFault(field_, answer);
    if (fault) return fault;
    ++answers_;
    if (answer.doPen == 1) {
        if (lastWasDoPen_) {
            ++stalls_;
            // If the server sends doPen and the client replies with doPen, from is the client here
            // and the server opens the next game.
            layOut(other(from));
            return std::nullopt;
        }
        lastWasDoPen_ = true;
        toMove_ = other(from);
        return std::nullopt;
    }
    lastWasDoPen_ = false;
    for (Direction d : answer.steps) field_.step(field_.x + dxOf(d), field_.y + dyOf(d));
    // Each kick starts where the one before left the ball, so the order matters.
    for (const Kick& k : answer.penalty)
        field_.penaltyKick(field_.x + k.length * dxOf(k.direction), field_.y + k.length * dyOf(k.direction));
    if (field_.ballInGoal()) {
        ++goals_;
        layOut(other(from));
        return std::nullopt;
    }
    toMove_ = other(from);
    return std::nullopt;
}

} // namespace quillet::testing
