// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/strength.h"
#include "game/opponent.h"

#include <QString>

#include <cstdint>
#include <optional>

// The goals of this sitting against one opponent, kept while the program runs.
struct Tally {
    std::int32_t own = 0, other = 0;
    friend bool operator==(const Tally&, const Tally&) = default;
};

// Why the last click or key on the field did not step: the rules' reasons, or
// that the other side is to move.
enum class RefusedStep : std::uint8_t {
    notNextToBall,
    alreadyEntered,
    onBorder,
    crossesDiagonal,
    notYourTurn,
    computerThinking,
};

// What the status line tells, as the window finds it.
struct PlayState {
    OpponentKind opponent = OpponentKind::computer;
    bool gameLaidOut = false;
    bool opponentToMove = false;     // in self-play: this copy's computer
    bool kickDue = false;            // the own side must kick
    std::uint32_t stepsTaken = 0;    // of the own side's turn in hand
    bool computerThinking = false;
    bool opponentKicking = false;    // the opponent's turn in hand is a penalty kick
    std::optional<bool> goalAtTop;   // the game has ended in that goal
    Strength strength = Strength::Classic;
    QString partnerName;             // empty when the partner only called us
    Tally tally;
    std::optional<RefusedStep> refused;  // told for a few seconds, before anything else
    bool deadEnd = false;            // the own side's turn cannot be finished from the ball
};

struct StatusText {
    QString message;  // what is going on
    QString detail;   // the level and the score
    friend bool operator==(const StatusText&, const StatusText&) = default;
};

StatusText describeStatus(const PlayState& state);
