// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"
#include "game/field.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>

// A game between two computer players in one process, without the window. Each
// side has its own Field, on which it is the computer and attacks the bottom goal;
// what one side plays reaches the other mirrored, as over the wire.
struct SideView {
    Field field;
    std::string line;   // the position format of quillet-bench, as this side sees it

    // localFirst: the other side makes the first turn.
    void start(bool localFirst);
    // Plays the moves with the rules' own step and penaltyKick; false when they
    // refuse one, which is then left out.
    bool replay(const Answer& moves);
};

// The kicks the side plans when the other side is blocked.
Answer plannedKicks(Field& field);

// A random legal turn, as an answer: steps up to a goal.
Answer randomTurn(Field& field, std::mt19937& random);

// The mover's answer on its own view; the turn number counts from 0.
using SideMove = std::function<Answer(SideView& side, std::size_t turn)>;

// A game ends with a goal, or as a draw when a blocked side's opponent has no kick,
// or at once when the rules refuse a move or a turn stops short of three steps
// without reaching a goal. Every step draws a segment of its own, so a game cannot
// go on for ever; this many turns, far beyond any game played, end it as a draw
// all the same, and say so.
constexpr std::size_t maxGameTurns = 1000;

// Where the games of a match used to be cut short: the moves (a kick counts its
// points) a game goes past are counted.
constexpr std::uint32_t longGameMoves = 400;

struct GameEnd {
    std::int32_t winner;   // 0 or 1, or -1 for a draw
    std::size_t turns;
    bool refused = false;
    bool atTurnLimit = false;   // ended by maxGameTurns
    std::uint32_t moves = 0;    // of the game, as the Field counts them
};

// Plays from the views' positions (first to move: sides[toMove]) until the end.
// Before each move, beforeMove(mover) may look at the position.
GameEnd playOut(SideView (&sides)[2], std::int32_t toMove, const SideMove& move,
                const std::function<void(SideView&)>& beforeMove = {});
