// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/messages.h"

#include <cstdint>

class FieldInput;
class FieldRenderer;

// The user's mouse on the field, mapped to points: a left click steps to the point
// under the pointer (the nearest one, within the hit radius), a right click
// anywhere nearest to the ball takes the last step back, and the pointer aims a
// kick due, the aiming line following it. GUI thread only.
class MouseInput {
public:
    // The renderer gives the field's geometry, which changes with the window's size.
    MouseInput(FieldInput& input, const FieldRenderer& renderer) : input_(input), renderer_(renderer) {}

    // Each takes the pointer's position packed in lParam. UpdateAim is the
    // pointer's move.
    MessageResult UpdateAim(std::intptr_t lParam);
    MessageResult OnLeftClick(std::intptr_t lParam);
    MessageResult OnRightClick(std::intptr_t lParam);

private:
    FieldInput& input_;
    const FieldRenderer& renderer_;
};
