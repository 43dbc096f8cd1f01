// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "platform/messages.h"

#include <cstdint>

class FieldRenderer;
class GameSession;

// The user's mouse on the field: clicks become steps and kicks, a right click on
// the ball takes a step back, and while a kick is due the pointer shows an aiming
// line from the ball and a mark on a kick target. GUI thread only.
class MouseInput {
public:
    MouseInput(GameSession& session, FieldRenderer& renderer) : session_(session), renderer_(renderer) {}

    // The point nearest to a client pixel, halves rounded up.
    FieldPoint NearestPoint(std::int32_t px, std::int32_t py) const;
    bool IsHit(std::int32_t px, std::int32_t py) const;

    MessageResult UpdateAim(std::intptr_t lParam);
    MessageResult OnLeftClick(std::intptr_t lParam);
    MessageResult OnRightClick(std::intptr_t lParam);
    // A right click on the ball: the last step of this turn taken back and drawn.
    void takeBackStep();
    // A left click where the aiming preview points, if it points anywhere.
    void clickAtAim();
    // Removes the preview after a legal kick from `from` to the clicked `to`.
    void ClearAim(FieldPoint from, FieldPoint to);
    // The field was drawn afresh, and with it went the preview: nothing is left
    // to invert back, and inverting it later would leave its figures on the field.
    void forgetAim();

    struct PixelPoint {
        std::int32_t x, y;
    };
    PixelPoint aimPoint{-1, -1};
    PixelPoint aimMark{-1, -1};

private:
    GameSession& session_;
    FieldRenderer& renderer_;
};
