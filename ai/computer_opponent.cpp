// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_opponent.h"

ComputerOpponent::ComputerOpponent(ComputerPlayer& player, GameLoop& loop, Strength strength)
    : player_(player), loop_(loop), strength_(strength)
{
}

ComputerOpponent::~ComputerOpponent() { stop(); }

// The worker only posts; the answer is told on the game's thread, unless this
// search was stopped or this player is gone by then.
AnswerReady ComputerOpponent::handOver()
{
    return [this, search = ++search_, alive = std::weak_ptr<const bool>(alive_)](Answer answer) {
        loop_.post([this, search, alive, answer] {
            if (alive.lock() && search == search_) this->answer(answer);
        });
    };
}

void ComputerOpponent::yourTurn(const Field& position, const Answer&)
{
    player_.startTurn(position, strength_, handOver());
}

void ComputerOpponent::yourKicks(const Field& position, const Answer&) { player_.startKicks(position, handOver()); }

void ComputerOpponent::gameOver(const Answer&, bool) { stop(); }

void ComputerOpponent::refuse(const std::string&) { stop(); }

void ComputerOpponent::stop()
{
    player_.stop();
    ++search_;
}
