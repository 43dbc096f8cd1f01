// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/opponent.h"

#include <chrono>
#include <cstdint>

// The pauses with which a player's answer is replayed and the game goes on.
struct ReplayPace {
    std::chrono::milliseconds betweenSteps;
    std::chrono::milliseconds beforeKick;
    // Before the player on the other side of the field (the top one) is asked
    // for its turn once the answer before it has been replayed.
    std::chrono::milliseconds beforeOpponentTurn;
    // After the end of a game that nobody at this computer is asked about.
    std::chrono::milliseconds beforeNextGame;
};

// A person follows the moves of the other side.
constexpr ReplayPace paceForAPerson{std::chrono::milliseconds{200}, std::chrono::milliseconds{600},
                                    std::chrono::milliseconds{0}, std::chrono::milliseconds{0}};
// Two computers play: the moves follow each other at once.
constexpr ReplayPace paceBetweenComputers{std::chrono::milliseconds{0}, std::chrono::milliseconds{0},
                                          std::chrono::milliseconds{100}, std::chrono::milliseconds{500}};

// Who makes the first turn of the next game.
enum class NextGameFirst : std::uint8_t {
    drawn,              // drawn at random
    alternating,        // the side that did not begin the last game (both copies agree)
    notTheLastToMove,   // the side that did not make the last move of the last game
};

// Who plays, from one game laid out to the next: the side across the field is
// always a player object; the user's side is the person at this computer, or
// a player object too (self-play: the other copy). Made where the sitting
// begins (the window's commands, the connect dialog, self-play's start).
struct Sitting {
    Opponent* opponent = nullptr;
    Opponent* userSide = nullptr;
    ReplayPace pace = paceForAPerson;
    NextGameFirst nextFirst = NextGameFirst::drawn;
};
