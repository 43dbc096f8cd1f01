// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"

#include <cstdint>
#include <string>

class Field;

// Who plays a side, for the words the player reads (the status line, the score);
// the flow of play never looks at it.
enum class OpponentKind : std::uint8_t { computer, partner, otherCopy };

// What a side's player tells the session, on the game's thread. The session
// gives each seat its own.
class OpponentEvents {
public:
    virtual ~OpponentEvents() = default;
    // The player's whole move in this copy's view: a turn (its steps, then the
    // kicks of a block it caused), its kicks, or doPen when it cannot move. It
    // may come before it was asked for (a partner's, early): the session holds it
    // for the next game or refuses it.
    virtual void answered(const Answer& answer) = 0;
    // The player is gone (the connection ended, or it was cut off after a
    // fault); nothing more of it comes.
    virtual void gone() = 0;
};

// A side of the field played by something other than the person at this
// computer: the computer, a partner at another computer, or in self-play the
// other copy. Game thread only. It is told the game as it goes and answers
// through its OpponentEvents, later; it never touches the session's Field.
class Opponent {
public:
    virtual ~Opponent() = default;
    virtual OpponentKind kind() const = 0;
    // Where its answers go; the session sets it when it seats the player.
    void tellTo(OpponentEvents* events) { events_ = events; }
    // Whether its answers come from outside this program, so that the rules
    // check each before any of it is replayed.
    virtual bool answersFromOutside() const = 0;

    // A game is laid out.
    virtual void gameBegins() {}
    // This player is to move in position; last holds what the other side did
    // since this player's last answer (its steps and kicks, or its doPen).
    virtual void yourTurn(const Field& position, const Answer& last) = 0;
    // The other side cannot move (last ends with its doPen): this player owes
    // the kicks from position.
    virtual void yourKicks(const Field& position, const Answer& last) = 0;
    // The game is over, by a goal or because neither side could move; last holds
    // what the other side did since this player's last answer. byThisPlayer: the
    // end came in this player's own answer.
    virtual void gameOver(const Answer& last, bool byThisPlayer) = 0;
    // The session found fault with an answer (reason says what); nothing more of
    // this player's is replayed.
    virtual void refuse(const std::string& reason) = 0;
    // Whatever the player is working out is dropped: the session takes the game
    // back (undo, a new game, the end).
    virtual void stop() {}
    // The player is working out its answer here (the computer thinks).
    virtual bool thinking() const { return false; }

protected:
    void answer(const Answer& answer) const
    {
        if (events_) events_->answered(answer);
    }
    void leave() const
    {
        if (events_) events_->gone();
    }

private:
    OpponentEvents* events_ = nullptr;
};
