// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/direction.h"
#include "platform/messages.h"

#include <Qt>

#include <optional>

class FieldInput;
class GameSession;
class Window;

// The direction a key stands for: the numeric keypad's 7 8 9 / 4 6 / 1 2 3,
// with Num Lock (digits) or without (Home, Up, Page Up, ...), and the letters
// around S, Q W E / A D / Z X C, each pressed alone.
std::optional<Direction> directionOfKey(int key, Qt::KeyboardModifiers modifiers);

// Sends the key presses that reach the window's frame to its procedure as
// msgKeyDown, before its accelerators see them.
void forwardKeyPresses(Window& window);

// The user's keys on the field, mapped to directions: a direction key steps to
// the ball's neighbour that way, Backspace takes the last step back. While a kick
// is due a direction key aims at the farthest kick target that way, and Enter or
// Space kicks where it is aimed. The session tells where the ball is and which
// points are kick targets. GUI thread only.
class KeyboardInput {
public:
    KeyboardInput(GameSession& session, FieldInput& input) : session_(session), input_(input) {}

    MessageResult OnKeyDown(int key, Qt::KeyboardModifiers modifiers);

private:
    void aim(Direction direction);

    GameSession& session_;
    FieldInput& input_;
};
