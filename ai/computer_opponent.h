// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/computer_player.h"
#include "ai/strength.h"
#include "game/game_loop.h"
#include "game/opponent.h"

#include <cstdint>
#include <memory>

// The computer as a side's player: each turn or kicks asked of it is worked out
// by the ComputerPlayer it is lent, and its answer comes back on the game's loop.
// Game thread, like every Opponent; the player's workers only post the answer.
class ComputerOpponent final : public Opponent {
public:
    ComputerOpponent(ComputerPlayer& player, GameLoop& loop, Strength strength = Strength::Classic);
    ~ComputerOpponent() override;
    ComputerOpponent(const ComputerOpponent&) = delete;
    ComputerOpponent& operator=(const ComputerOpponent&) = delete;

    // The level of its turns from the next one on.
    void setStrength(Strength strength) { strength_ = strength; }
    Strength strength() const { return strength_; }

    OpponentKind kind() const override { return OpponentKind::computer; }
    bool answersFromOutside() const override { return false; }
    void yourTurn(const Field& position, const Answer& last) override;
    void yourKicks(const Field& position, const Answer& last) override;
    void gameOver(const Answer& last, bool byThisPlayer) override;
    void refuse(const std::string& reason) override;
    // What a stopped search had handed over is dropped when it comes.
    void stop() override;
    bool thinking() const override { return player_.thinking(); }

private:
    AnswerReady handOver();

    ComputerPlayer& player_;
    GameLoop& loop_;
    Strength strength_;
    // Game thread: counts the searches, so that the answer of one stopped since
    // is told apart from the answer of the one in hand.
    std::uint64_t search_ = 0;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
