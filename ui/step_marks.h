// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/direction.h"
#include "game/session_window.h"

#include <optional>

class FieldRenderer;
class GameSession;

// What the field marks as the ball's next steps: while the user is to step, the
// points the rules allow, unless the View menu's item has turned the marks off;
// among them the one the pointer is over, or the one the last direction key
// would step to. The renderer draws them. GUI thread only.
class StepMarks {
public:
    bool shown() const { return shown_; }
    void toggle() { shown_ = !shown_; }
    // The pointer moved, over a point or none.
    void pointerOver(std::optional<FieldPoint> point);
    void keyPressed(Direction direction);
    // Hands the renderer the marks of the position now; none while the field
    // takes no input.
    void update(GameSession& session, FieldRenderer& renderer, bool inputTaken) const;

private:
    bool shown_ = true;
    // Whichever pointed last: the pointer's point or the key's direction.
    std::optional<FieldPoint> pointer_;
    std::optional<Direction> key_;
};
