// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/opponent.h"
#include "game/session_window.h"

// A side played at another copy of the program, reached through a PartnerLink:
// what the other copy sends is told as its answers, once checked by the
// session. Game thread only.
class RemoteOpponent : public Opponent {
public:
    explicit RemoteOpponent(PartnerLink& link) : link_(link) {}
    bool answersFromOutside() const override { return true; }
    // An answer of the other copy, decoded and seen from our side.
    virtual void receive(const Answer& answer);
    // The connection is gone.
    void lost() { leave(); }
    // Nothing more of the other copy's is taken; the link is told the fault.
    void refuse(const std::string& reason) override;

protected:
    void send(const Answer& answer) { link_.send(answer); }
    bool refused() const { return refused_; }
    // A new connection: what the last one refused is forgotten.
    void reconnected() { refused_ = false; }

private:
    PartnerLink& link_;
    bool refused_ = false;
};

// A partner at another computer. It speaks the partner protocol: a side whose
// turn leaves the other blocked kicks at once and sends its steps and kicks
// together, so the partner's block is answered here and what the person did is
// kept until the kicks follow; after a goal the side that did not score replies
// with an empty answer.
class PartnerOpponent final : public RemoteOpponent {
public:
    using RemoteOpponent::RemoteOpponent;
    // A partner game with a new partner begins.
    void begin();
    OpponentKind kind() const override { return OpponentKind::partner; }
    void receive(const Answer& answer) override;
    void gameBegins() override;
    void yourTurn(const Field& position, const Answer& last) override;
    void yourKicks(const Field& position, const Answer& last) override;
    void gameOver(const Answer& last, bool byThisPlayer) override;

private:
    // What the person did since the partner last answered, with last.
    Answer takeUnsentWith(const Answer& last);

    Answer unsent_;
    // The partner owes the empty reply to a goal of ours; it may come after the
    // next game has been laid out.
    bool goalReplyDue_ = false;
};

// Self-play's other copy, whose computer plays the user's side: each answer of
// this copy's computer goes to it as it is, blocks and kicks alike.
class OtherCopyOpponent final : public RemoteOpponent {
public:
    using RemoteOpponent::RemoteOpponent;
    OpponentKind kind() const override { return OpponentKind::otherCopy; }
    void yourTurn(const Field& position, const Answer& last) override;
    void yourKicks(const Field& position, const Answer& last) override;
    void gameOver(const Answer& last, bool byThisPlayer) override;

private:
    void sendIfAny(const Answer& last);
};
