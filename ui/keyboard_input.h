// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/direction.h"
#include "platform/messages.h"

#include <Qt>

#include <optional>

class GameSession;
class MouseInput;
class FieldRenderer;
class Window;

// A key press on the main window, for its procedure: wParam the Qt::Key,
// lParam the keyboard modifiers.
constexpr MessageId msgKeyDown = 0x0100;

// The direction a key stands for: the numeric keypad's 7 8 9 / 4 6 / 1 2 3,
// with Num Lock (digits) or without (Home, Up, Page Up, ...), and the letters
// around S, Q W E / A D / Z X C, each pressed alone.
std::optional<Direction> directionOfKey(int key, Qt::KeyboardModifiers modifiers);

// Sends the key presses that reach the window's frame to its procedure as
// msgKeyDown, before its accelerators see them.
void forwardKeyPresses(Window& window);

// The user's keys on the field, each doing what a click does: a direction key
// clicks the ball's neighbour that way, Backspace right-clicks the ball. While a
// kick is due a direction key points at the kick target that way, as the mouse
// would, and Enter or Space clicks where the preview points. GUI thread only.
class KeyboardInput {
public:
    KeyboardInput(GameSession& session, MouseInput& mouse, FieldRenderer& renderer)
        : session_(session), mouse_(mouse), renderer_(renderer)
    {
    }

    MessageResult OnKeyDown(int key, Qt::KeyboardModifiers modifiers);

private:
    void aim(Direction direction);

    GameSession& session_;
    MouseInput& mouse_;
    FieldRenderer& renderer_;
};
