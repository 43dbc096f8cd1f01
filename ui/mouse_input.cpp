// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mouse_input.h"

#include "ui/field_input.h"
#include "ui/field_renderer.h"

namespace {

// Turns the pointer position packed in lParam into a picture point and looks it up in the
// renderer's geometry at the time of each message, so that clicks and aiming follow the field's
// present layout.
PicturePoint pointer(std::intptr_t lParam) { return {positionX(lParam), positionY(lParam)}; }

} // namespace

MessageResult MouseInput::UpdateAim(std::intptr_t lParam)
{
    const PicturePoint at = pointer(lParam);
    // Away from the points the optional is empty, yet the raw position still goes along.
    input_.aim(pointUnder(renderer_.geometry(), at), at);
    return 0;
}

MessageResult MouseInput::OnLeftClick(std::intptr_t lParam)
{
    if (const std::optional<FieldPoint> p = pointUnder(renderer_.geometry(), pointer(lParam))) input_.stepTo(*p);
    return 0;
}

MessageResult MouseInput::OnRightClick(std::intptr_t lParam)
{
    const std::optional<FieldPoint> ball = input_.ball();
    if (ball && NearestPoint(renderer_.geometry(), pointer(lParam)) == *ball) input_.takeBackStep();
    return 0;
}
