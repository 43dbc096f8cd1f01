// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mouse_input.h"

#include "game/session.h"
#include "platform/window.h"
#include "ui/field_renderer.h"


// Turns pointer positions into field points for the session and keeps the aiming preview in the
// back buffer. The preview is drawn by inversion, so drawing a figure again at the same place
// removes it; aimPoint and aimMark hold, in pixels, what is drawn now, with -1 for nothing.
// NearestPoint adds half a cell before dividing, doubled to stay in whole numbers: with cells of
// 20, pixel 29 gives 78 / 40 = 1 and pixel 30 gives 80 / 40 = 2.
FieldPoint MouseInput::NearestPoint(std::int32_t px, std::int32_t py) const
{
    const std::int32_t c = renderer_.geometry().cellSize;
    return {(c + 2 * px) / (2 * c), (c + 2 * py) / (2 * c)};
}

// Compares squared distances, the radius itself included. With cells of 20 and a radius of 6,
// pixel (44, 24) is 4 and 4 away from point (2, 1): 32 <= 36, a hit. Pixel (45, 24) gives 41, a
// miss.
bool MouseInput::IsHit(std::int32_t px, std::int32_t py) const
{
    const std::int32_t c = renderer_.geometry().cellSize, h = renderer_.geometry().hitRadius;
    const FieldPoint p = NearestPoint(px, py);
    const std::int32_t dx = px - p.x * c, dy = py - p.y * c;
    return dx * dx + dy * dy <= h * h;
}

MessageResult MouseInput::UpdateAim(std::intptr_t lParam)
{
    if (!session_.penaltyPending()) return 0;
    const Field& field = *session_.field();
    const std::int32_t x = positionX(lParam), y = positionY(lParam);
    const std::int32_t c = renderer_.geometry().cellSize, h = renderer_.geometry().hitRadius;
    const std::int32_t bx = field.x * c, by = field.y * c;
    DeviceContext& dc = renderer_.backBuffer();
    dc.setRasterOp(RasterOp::invert);
    const Pen previousPen = dc.selectPen(renderer_.objects().pathPen);
    const Brush previousBrush = dc.selectBrush(renderer_.objects().ballBrush);
    // The old line must be inverted away before aimPoint is overwritten, or its end would be lost
    // and the line would stay.
    if (aimPoint.x >= 0) renderer_.DrawAimLine(bx, by, aimPoint.x, aimPoint.y);
    aimPoint = {x, y};
    const FieldPoint nearest = NearestPoint(x, y);
    const std::int32_t qx = nearest.x * c, qy = nearest.y * c;
    const std::int32_t d2 = (qx - x) * (qx - x) + (qy - y) * (qy - y);
    // One pointer move either removes a mark or sets one. Removal uses the stored position, since
    // the nearest point may have changed by now.
    if (aimMark.x >= 0) {
        if (d2 > h * h) {
            renderer_.ToggleAimMark(aimMark.x, aimMark.y);
            aimMark = {-1, -1};
        }
    } else if (d2 <= h * h && field.isPenaltyTarget(nearest.x, nearest.y)) {
        renderer_.ToggleAimMark(qx, qy);
        aimMark = {qx, qy};
    }
    renderer_.DrawAimLine(bx, by, aimPoint.x, aimPoint.y);
    renderer_.window().send({msgPaint});
    // The pen, brush and raster op go back as they were, or later drawing on the back buffer would
    // invert too.
    dc.selectPen(previousPen);
    dc.selectBrush(previousBrush);
    dc.setRasterOp(RasterOp::copyPen);
    return 0;
}

// The line is inverted from the given start, not from the field's ball, which the kick may already
// have moved.
void MouseInput::ClearAim(FieldPoint from, FieldPoint)
{
    const std::int32_t c = renderer_.geometry().cellSize;
    DeviceContext& dc = renderer_.backBuffer();
    dc.setRasterOp(RasterOp::invert);
    const Pen previousPen = dc.selectPen(renderer_.objects().pathPen);
    // Only what is shown is drawn again: a click may come without a pointer move
    // before it, and the mark may stand on another point than the one clicked.
    if (aimPoint.x >= 0) renderer_.DrawAimLine(from.x * c, from.y * c, aimPoint.x, aimPoint.y);
    if (aimMark.x >= 0) renderer_.ToggleAimMark(aimMark.x, aimMark.y);
    dc.selectPen(previousPen);
    dc.setRasterOp(RasterOp::copyPen);
    // Without this the next UpdateAim would invert the removed line again and bring it back.
    forgetAim();
}

void MouseInput::forgetAim()
{
    aimPoint = {-1, -1};
    aimMark = {-1, -1};
}

MessageResult MouseInput::OnLeftClick(std::intptr_t lParam)
{
    const std::int32_t x = positionX(lParam), y = positionY(lParam);
    const FieldPoint p = NearestPoint(x, y);
    if (IsHit(x, y)) session_.onPointClicked(p.x, p.y, false);
    return 0;
}

// No hit radius applies here: with cells of 20 and the ball at x = 2, pixels 30 to 49 across all
// count as the ball.
MessageResult MouseInput::OnRightClick(std::intptr_t lParam)
{
    const Field* field = session_.field();
    if (field == nullptr) return 0;
    if (NearestPoint(positionX(lParam), positionY(lParam)) == FieldPoint{field->x, field->y}) takeBackStep();
    return 0;
}

void MouseInput::takeBackStep()
{
    const Field* field = session_.field();
    if (field == nullptr) return;
    // Copied before the undo, because field points to the live ball position; an equal position
    // afterwards means there is no step to draw back.
    const FieldPoint from{field->x, field->y};
    session_.undoLastStep();
    const FieldPoint now{field->x, field->y};
    if (now == from) return;
    renderer_.DrawTakeBack(now);
}

void MouseInput::clickAtAim()
{
    // Packed like a real click, so the hit test in OnLeftClick still applies.
    if (aimPoint.x >= 0) OnLeftClick(packPosition(aimPoint.x, aimPoint.y));
}
