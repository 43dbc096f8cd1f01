// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/remote_opponent.h"

#include "game/answer_check.h"
#include "game/legal_turns.h"

#include <iostream>

// Carries answers between the session and another copy of the program: received ones are passed on
// until one is refused, and local ones leave through the link. PartnerOpponent also gathers in
// unsent_ what was done while the partner was blocked, and sends it joined with the next answer.
// After a goal it takes one reply out of the stream before normal answers resume.
void RemoteOpponent::receive(const Answer& answer)
{
    if (!refused_) this->answer(answer);
}

void RemoteOpponent::refuse(const std::string& reason)
{
    if (refused_) return;
    std::cerr << "quillet: the partner's answer is refused: " << reason << '\n';
    // Set before the link is told, so that a refusal arising from that call returns at once.
    refused_ = true;
    link_.partnerFault(reason);
}

void PartnerOpponent::begin()
{
    reconnected();
    unsent_ = Answer{};
    goalReplyDue_ = false;
}

void PartnerOpponent::receive(const Answer& answer)
{
    if (refused()) return;
    if (goalReplyDue_) {
        goalReplyDue_ = false;
        if (!isGoalReply(answer)) refuse("moves after the goal");
        return;
    }
    RemoteOpponent::receive(answer);
}

// goalReplyDue_ stays set, or a late goal reply would be taken for a move.
void PartnerOpponent::gameBegins() { unsent_ = Answer{}; }

Answer PartnerOpponent::takeUnsentWith(const Answer& last)
{
    Answer whole = std::move(unsent_);
    unsent_ = Answer{};
    whole.steps.insert(whole.steps.end(), last.steps.begin(), last.steps.end());
    whole.penalty.insert(whole.penalty.end(), last.penalty.begin(), last.penalty.end());
    return whole;
}

void PartnerOpponent::yourTurn(const Field& position, const Answer& last)
{
    if (listLegalTurns(position).empty()) {
        // Kept before answer(), which may bring on the next turn. Two blocked turns of one step
        // each leave two steps here.
        unsent_ = takeUnsentWith(last);
        Answer blocked;
        blocked.doPen = 1;
        answer(blocked);
        return;
    }
    const Answer whole = takeUnsentWith(last);
    if (!(whole == Answer{})) send(whole);
}

void PartnerOpponent::yourKicks(const Field&, const Answer& last) { send(takeUnsentWith(last)); }

void PartnerOpponent::gameOver(const Answer& last, bool byThisPlayer)
{
    // Sent even when empty, since the partner expects a reply to its own goal.
    send(takeUnsentWith(last));
    goalReplyDue_ = !byThisPlayer;
}

void OtherCopyOpponent::sendIfAny(const Answer& last)
{
    if (!(last == Answer{})) send(last);
}

void OtherCopyOpponent::yourTurn(const Field&, const Answer& last) { sendIfAny(last); }

void OtherCopyOpponent::yourKicks(const Field&, const Answer& last) { sendIfAny(last); }

void OtherCopyOpponent::gameOver(const Answer& last, bool byThisPlayer)
{
    if (!byThisPlayer) sendIfAny(last);
}
