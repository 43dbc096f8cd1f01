// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/computer_opponent.h"
#include "ai/computer_player.h"
#include "game/session_window.h"
#include "platform/message_port.h"
#include "platform/messages.h"

#include <mutex>
#include <optional>
#include <vector>

class FieldRenderer;
class GameSession;

// Game > Hint: the turn the computer would play for the user, shown as squares
// around the points it goes through (around the kick target during a kick),
// which neither a line nor the rings of the other side's last turn look like.
// The squares are inverted, so that they
// go again without a trace, and the aiming preview may cross them. They stay
// until the user moves, the hint is asked again or the game changes. GUI thread
// only; the search runs on the window's computer player, at the level of the
// computer the user plays, and only the hint's ready, on the player's worker,
// hands the hint over.
class HintPreview {
public:
    HintPreview(GameSession& session, ComputerPlayer& computer, const ComputerOpponent& level,
                FieldRenderer& renderer, WindowHandle window)
        : session_(session), computer_(computer), level_(level), renderer_(renderer), window_(window)
    {
    }
    ~HintPreview() { computer_.stopHint(); }
    HintPreview(const HintPreview&) = delete;
    HintPreview& operator=(const HintPreview&) = delete;

    // Starts on a hint for the user's position, when the user is to move.
    void request();
    // msgHintReady: the squares of the hint, if it is still the one asked for.
    void show();
    // The squares go and a search still running stops: before anything is drawn.
    void clear();
    // The field was drawn afresh, squares and all: nothing is left to take away.
    void forget();

    // The points marked now, in the order of the hinted moves.
    const std::vector<FieldPoint>& shown() const { return shown_; }

private:
    void toggleSquares();
    // The hint search still running stops, and a hint it has handed over goes.
    void dropHint();

    GameSession& session_;
    ComputerPlayer& computer_;
    const ComputerOpponent& level_;
    FieldRenderer& renderer_;
    WindowHandle window_;
    std::mutex mutex_;
    std::optional<Answer> hint_;   // handed over, not yet shown
    std::vector<FieldPoint> shown_;
};
