// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/game_loop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Answer;
// A point of the field: column x 0..22, row y 0..30.
struct FieldPoint {
    std::int32_t x, y;
    friend bool operator==(const FieldPoint&, const FieldPoint&) = default;
};

// The eight directions as bits: bit d is set when a line joins a point and its
// neighbour in direction d.
using LineSet = std::uint16_t;

// Everything the game session needs from the window, so that the session itself
// stays free of any toolkit. The window code implements it; tests fake it. The
// window's loop is the game's loop: posted tasks and timers run on it.
class SessionWindow : public GameLoop {
public:
    virtual ~SessionWindow() = default;

    // GUI thread: drawing. DrawMove gets the lines at the ball's old point as
    // they are after the move, because the computer's search may already be at
    // work on the Field while the move is drawn.
    virtual void DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom) = 0;
    virtual void DrawEmptyField() = 0;
    // Shows the field drawn last bit by bit; then runs once all of it is shown,
    // never once the window is gone. Meanwhile the window takes none of the
    // user's input, and the answer messages posted to it wait.
    virtual void RevealField(std::function<void()> then) = 0;
    virtual void showWholeField() = 0;   // repaints the window from the back buffer
    virtual void ClearAim(FieldPoint from, FieldPoint to) = 0;

    // GUI thread: questions and notices. Each is modal to the window but opens
    // without a loop of its own: the flow goes on in what it is given once it is
    // answered, never once the window is gone.
    virtual void announceFirstTurn(bool userFirst, std::function<void()> then) = 0;
    // Marks the goal just scored and asks whether to play again.
    virtual void askPlayAgain(bool userScored, std::function<void(bool again)> answered) = 0;
    virtual void askRestart(std::function<void(bool restart)> answered) = 0;
    virtual void closeMainWindow() = 0;

    // GUI thread: the end of an opponent's answer has been taken.
    virtual void answerReplayed() = 0;
    // GUI thread: the player across the field is gone, and what it handed over
    // before has been replayed; the window seats another.
    virtual void opponentGone() = 0;
};

// The connection to the other copy of a partner or self-play game.
class PartnerLink {
public:
    virtual ~PartnerLink() = default;
    // Any thread: one answer of the local side, as it is in this copy's view.
    virtual void send(const Answer& answer) = 0;
    // GUI thread: the partner sent what the game does not allow (reason says
    // what); the game with it ends.
    virtual void partnerFault(const std::string& reason) = 0;
};
