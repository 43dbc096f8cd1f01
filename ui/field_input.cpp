// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_input.h"

#include "game/session.h"
#include "platform/window.h"
#include "ui/field_renderer.h"

// Passes steps, kicks and take-backs on to the session and keeps an aiming preview inverted into
// the renderer's back buffer. Steps and kicks both end in stepTo, while aim and aimAt work out a
// mark and leave the drawing to showAim. aimPoint_, over_ and aimMark_ record what showAim last
// drew, since drawing the same figures again is what removes them. They must match the picture at
// all times, so a field drawn afresh calls for forgetAim.
std::optional<FieldPoint> FieldInput::ball() const
{
    const Field* field = session_.field();
    if (field == nullptr) return std::nullopt;
    return FieldPoint{field->x, field->y};
}

// The reason is read before the click, on the position the rules judge it in. A
// kick due, or a game over or not yet laid out, is no step to explain.
void FieldInput::stepTo(FieldPoint point)
{
    const Field* field = session_.field();
    if (field == nullptr) return;
    const bool aStep = !session_.penaltyPending() && !session_.noGameYet() && !field->ballInGoal();
    const StepRefusal why = aStep ? whyStepRefused(*field, point.x, point.y) : StepRefusal::none;
    session_.onPointClicked(point.x, point.y);
    if (why != StepRefusal::none && refused_) refused_(why);
}

void FieldInput::takeBackStep()
{
    // The ball's place before and after the undo tells whether a step was taken back. DrawTakeBack
    // drops the last move from the renderer's record, so calling it when the ball stayed put would
    // lose a move that still stands.
    const std::optional<FieldPoint> from = ball();
    if (!from) return;
    session_.undoLastStep();
    const FieldPoint now = *ball();
    if (now == *from) return;
    renderer_.DrawTakeBack(now);
}

// The field is used unchecked here: both callers have first made sure that a kick is due.
std::optional<FieldPoint> FieldInput::kickTarget(std::optional<FieldPoint> point) const
{
    if (!point || !session_.field()->isPenaltyTarget(point->x, point->y)) return std::nullopt;
    return point;
}

void FieldInput::aim(std::optional<FieldPoint> over, PicturePoint lineEnd)
{
    if (!session_.penaltyPending()) return;
    // A mark already shown is kept, not moved, while the aim is over some point; a new one can
    // appear only after the aim has been over none. The kick itself follows over_, not the mark.
    showAim(over, lineEnd, aimMark_ ? (over ? aimMark_ : std::nullopt) : kickTarget(over));
}

void FieldInput::aimAt(FieldPoint target)
{
    if (!session_.penaltyPending()) return;
    showAim(target, pictureOf(renderer_.geometry(), target), kickTarget(target));
}

void FieldInput::showAim(std::optional<FieldPoint> over, PicturePoint lineEnd, std::optional<FieldPoint> mark)
{
    const PicturePoint from = pictureOf(renderer_.geometry(), *ball());
    DeviceContext& dc = renderer_.backBuffer();
    dc.setRasterOp(RasterOp::invert);
    const Pen previousPen = dc.selectPen(renderer_.objects().pathPen);
    const Brush previousBrush = dc.selectBrush(renderer_.objects().ballBrush);
    if (aimPoint_) renderer_.DrawAimLine(from.x, from.y, aimPoint_->x, aimPoint_->y);
    // An unchanged mark is left alone. Otherwise the old and the new one are toggled once each, so
    // going from A to B clears A and shows B.
    if (mark != aimMark_) {
        for (const std::optional<FieldPoint>& toggled : {aimMark_, mark}) {
            if (!toggled) continue;
            const PicturePoint at = pictureOf(renderer_.geometry(), *toggled);
            renderer_.ToggleAimMark(at.x, at.y);
        }
    }
    aimPoint_ = lineEnd;
    over_ = over;
    aimMark_ = mark;
    renderer_.DrawAimLine(from.x, from.y, lineEnd.x, lineEnd.y);
    renderer_.window().send({msgPaint});
    dc.selectPen(previousPen);
    dc.selectBrush(previousBrush);
    dc.setRasterOp(RasterOp::copyPen);
}

void FieldInput::kickWhereAimed()
{
    if (aimPoint_ && over_) stepTo(*over_);
}

// The ball may have moved by now, so the caller passes the point the line was drawn from; a line
// from another point would not cancel the old one.
void FieldInput::ClearAim(FieldPoint from)
{
    const PicturePoint ballAt = pictureOf(renderer_.geometry(), from);
    DeviceContext& dc = renderer_.backBuffer();
    dc.setRasterOp(RasterOp::invert);
    const Pen previousPen = dc.selectPen(renderer_.objects().pathPen);
    // Only what is shown is drawn again: a kick may come without an aim before
    // it, and the mark may stand on another point than the one kicked to.
    if (aimPoint_) renderer_.DrawAimLine(ballAt.x, ballAt.y, aimPoint_->x, aimPoint_->y);
    if (aimMark_) {
        const PicturePoint at = pictureOf(renderer_.geometry(), *aimMark_);
        renderer_.ToggleAimMark(at.x, at.y);
    }
    dc.selectPen(previousPen);
    dc.setRasterOp(RasterOp::copyPen);
    forgetAim();
}

void FieldInput::forgetAim()
{
    aimPoint_.reset();
    over_.reset();
    aimMark_.reset();
}

void FieldInput::relayout(const FieldGeometry& geometry)
{
    const std::optional<PicturePoint> end = aimPoint_;
    // Read before the renderer takes the new geometry, as the scaling below needs the old cell
    // size.
    const std::int32_t before = renderer_.geometry().cellSize;
    forgetAim();
    renderer_.relayout(geometry);
    if (!end) return;
    // With cells going from 20 to 30 pixels, a line end at x = 100 moves to 100 * 30 / 20 = 150.
    // Multiplying first keeps the integer division from losing the ratio.
    const PicturePoint scaled{end->x * geometry.cellSize / before, end->y * geometry.cellSize / before};
    aim(pointUnder(geometry, scaled), scaled);
}
