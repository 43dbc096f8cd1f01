// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/next_steps.h"
#include "game/session_window.h"
#include "ui/geometry.h"

#include <functional>
#include <optional>

class FieldRenderer;
class GameSession;

// What the user does on the field, in its points, whichever device it comes
// from: a step to a point (a kick there while one is due), the last step taken
// back, a kick aimed at a target or at nothing, and the kick made where it is
// aimed. It owns the aiming preview: a line from the ball to where the aim ends
// and a mark on the kick target aimed at, both inverted on the field so that
// they go again without a trace. GUI thread only.
class FieldInput {
public:
    // refused hears why a step the user tried was not taken.
    using RefusalListener = std::function<void(StepRefusal)>;
    FieldInput(GameSession& session, FieldRenderer& renderer, RefusalListener refused = {})
        : session_(session), renderer_(renderer), refused_(std::move(refused))
    {
    }

    // Where the ball is, if there is a field.
    std::optional<FieldPoint> ball() const;
    // The kick target aimed at, if any.
    std::optional<FieldPoint> aimedAt() const { return aimMark_; }

    // The rules decide: a move they refuse does nothing but tell the listener
    // why, when it is a step.
    void stepTo(FieldPoint point);
    // Back on the point before it, and the field drawn as before the step; at the
    // start of a turn nothing happens.
    void takeBackStep();

    // While a kick is due, the aiming line runs from the ball to lineEnd, and `over`
    // is the point the aim is over, if any. The line follows the pointer, so its end
    // alone is a place on the picture. A kick target aimed at is marked; the mark
    // stays while the aim is over a point, even another one (a pointer passing into
    // the touching hit circle of a neighbour), and goes once it is over none.
    void aim(std::optional<FieldPoint> over, PicturePoint lineEnd);
    // Straight at a kick target: the line ends on it, and it alone is marked.
    void aimAt(FieldPoint target);
    // The kick, onto the point the aim is over; nothing when it is over none.
    void kickWhereAimed();

    // Removes the preview after a legal kick from `from`.
    void ClearAim(FieldPoint from);
    // The field was drawn afresh, and with it went the preview: nothing is left
    // to invert back, and inverting it later would leave its figures on the field.
    void forgetAim();
    // The field laid out at another size, the preview drawn again where its
    // line ended, on the new picture.
    void relayout(const FieldGeometry& geometry);

private:
    // The preview drawn anew: the line to lineEnd, the mark on `mark`.
    void showAim(std::optional<FieldPoint> over, PicturePoint lineEnd, std::optional<FieldPoint> mark);
    std::optional<FieldPoint> kickTarget(std::optional<FieldPoint> point) const;

    GameSession& session_;
    FieldRenderer& renderer_;
    RefusalListener refused_;
    // The preview shown: where its line ends, the point the aim is over and the
    // kick target marked.
    std::optional<PicturePoint> aimPoint_;
    std::optional<FieldPoint> over_;
    std::optional<FieldPoint> aimMark_;
};
