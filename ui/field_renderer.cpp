// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_renderer.h"

#include "game/direction.h"
#include "game/field.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The part of the square inside the clip; an empty one when they do not meet.
Rect within(const std::optional<Rect>& clip, const Rect& square)
{
    if (!clip) return square;
    const Rect cut{std::max(clip->left, square.left), std::max(clip->top, square.top),
                   std::min(clip->right, square.right), std::min(clip->bottom, square.bottom)};
    // If the two do not meet, the right edge would lie left of the left one: a clip of 0 to 10 and
    // a square of 20 to 30 give left 20, right 10. Raising right to 20 makes the width zero, not
    // negative.
    return {cut.left, cut.top, std::max(cut.left, cut.right), std::max(cut.top, cut.bottom)};
}

} // namespace

// Two buffers of the same size are kept: backBuffer_ holds the lasting picture, and composed_ is
// where paint lays step marks and hint numbers over a copy of it.
FieldRenderer::FieldRenderer(const FieldGeometry& geometry, Window& window)
    : geometry_(geometry), window_(window), objects_(geometry.lineWidth),
      backBuffer_(geometry.fieldWidth, geometry.fieldHeight, window.drawingRatio()),
      composed_(geometry.fieldWidth, geometry.fieldHeight, window.drawingRatio())
{
    DrawEmptyField();
}

// Moves, marks and hints are kept in field points, not pixels, so replaying the record is enough
// to fill the new buffers. The geometry and the drawing objects must be replaced first, because
// the replay reads both. An aiming preview is not in the record and does not survive.
void FieldRenderer::relayout(const FieldGeometry& geometry)
{
    geometry_ = geometry;
    objects_ = DrawingObjects(geometry.lineWidth);
    backBuffer_ = DeviceContext(geometry.fieldWidth, geometry.fieldHeight, window_.drawingRatio());
    composed_ = DeviceContext(geometry.fieldWidth, geometry.fieldHeight, window_.drawingRatio());
    drawRecordedGame(true);
    window_.invalidateAll();
}

void FieldRenderer::drawGame(const MoveRecord& record)
{
    record_ = record;
    // The goal is kept apart from the record, so a replaced record starts without a scored one;
    // markScoredGoal has to be called again if it ends in a goal.
    scoredGoalAtTop_.reset();
    drawRecordedGame(true);
    window_.invalidateAll();
}

void FieldRenderer::dot(std::int32_t px, std::int32_t py, std::int32_t radius)
{
    // The right and bottom edges are exclusive, hence the extra 1: radius 3 around 50 gives 47 to
    // 54, seven pixels with 50 in the middle.
    const Rect box{px - radius, py - radius, px + radius + 1, py + radius + 1};
    // A redrawn area is small; the dots all around it need no working out.
    if (const auto& clip = backBuffer_.clip();
        clip && (box.right <= clip->left || box.left >= clip->right || box.bottom <= clip->top || box.top >= clip->bottom))
        return;
    backBuffer_.ellipse(box);
}

void FieldRenderer::line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    backBuffer_.moveTo(x0, y0);
    backBuffer_.lineTo(x1, y1);
}

void FieldRenderer::invalidateBox(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                  std::int32_t margin)
{
    // The ends may come in either order. From (40, 60) to (20, 60) with margin 2 the area is 18 to
    // 43 across and 58 to 63 down; the margin makes room for the pen's width or a figure at the
    // end.
    window_.invalidate({std::min(x0, x1) - margin, std::min(y0, y1) - margin, std::max(x0, x1) + 1 + margin,
                        std::max(y0, y1) + 1 + margin});
}

// Changes the back buffer alone and invalidates nothing in the window.
void FieldRenderer::DrawEmptyField()
{
    record_.clear();
    scoredGoalAtTop_.reset();
    drawEmptyPicture();
}

void FieldRenderer::drawEmptyPicture()
{
    const FieldGeometry& g = geometry_;
    const std::int32_t c = g.cellSize;
    backBuffer_.fillRect({0, 0, g.fieldWidth, g.fieldHeight}, objects_.backgroundBrush);
    const Pen previousPen = backBuffer_.selectPen(objects_.gridPen);
    // Field point (x, y) lies at pixel (x * c, y * c), so the grid lines cross exactly where the
    // dots go. The dots follow the grid in order to cover the crossings.
    for (std::int32_t i = 1; i <= 29; ++i) line(0, i * c, g.fieldWidth, i * c);
    for (std::int32_t i = 1; i <= 21; ++i) line(i * c, 0, i * c, g.fieldHeight);
    backBuffer_.selectPen(objects_.outlinePen);
    for (std::int32_t y = 1; y <= 29; ++y) {
        for (std::int32_t x = 1; x <= 21; ++x) {
            backBuffer_.selectBrush(objects_.pointBrush);
            dot(x * c, y * c, g.dotRadius);
        }
    }
    backBuffer_.fillRect(g.topGoalRect, objects_.goalBrush);
    backBuffer_.fillRect(g.bottomGoalRect, objects_.goalBrush);
    backBuffer_.selectPen(objects_.outlinePen);
    backBuffer_.selectBrush(objects_.ballBrush);
    // The ball starts in the middle of columns 1 to 21 and rows 1 to 29. In a replay the first
    // move erases it again.
    dot(11 * c, 15 * c, g.ballRadius);
    backBuffer_.selectPen(previousPen);
    drawGoalSide(topSide_, true);
    drawGoalSide(bottomSide_, false);
}

// Right of the goal mouth, between the goal line and the first row of points,
// where no step can draw a line: the border points there are never entered.
Rect FieldRenderer::goalSideBox(bool top) const
{
    const std::int32_t c = geometry_.cellSize;
    // Keeps the box clear of a ball on the nearest row. With cells of 20, ball radius 5 and line
    // width 2 the height is 13: the top box spans 1 to 13, and a ball at row 1 begins at 15. The
    // bottom box spans 588 to 600, below a ball at row 29 that ends at 585.
    const std::int32_t height = c - geometry_.ballRadius - geometry_.lineWidth;
    const std::int32_t left = goalRightX * c + c + c / 4, right = (fieldColumns - 1) * c - c / 4;
    return top ? Rect{left, 1, right, height} : Rect{left, 30 * c - height + 1, right, 30 * c};
}

void FieldRenderer::drawGoalSide(const GoalSide& goal, bool top)
{
    const Rect box = goalSideBox(top);
    const std::int32_t c = geometry_.cellSize, h = box.height();
    const std::int32_t head = std::max(2, c / 6), x = box.left + head;
    // The arrow points up in the top box and down in the bottom one, so tip and tail change places
    // and the barbs lie head pixels back from the tip. Starting x at head keeps the left barb
    // inside the box.
    const std::int32_t tip = top ? box.top + 1 : box.bottom - 2, tail = top ? box.bottom - 2 : box.top + 1;
    const std::int32_t back = top ? tip + head : tip - head;
    const Pen previousPen = backBuffer_.selectPen({objects_.pathPenOf(goal.side).colour, std::max(2, geometry_.lineWidth / 2)});
    line(x, tail, x, tip);
    line(x - head, back, x, tip);
    line(x + head, back, x, tip);
    backBuffer_.text({x + 2 * head, box.top, box.right, box.bottom}, goal.name, h * 3 / 4,
                     Qt::AlignLeft | Qt::AlignVCenter);
    backBuffer_.selectPen(previousPen);
}

void FieldRenderer::setGoalSides(const GoalSide& top, const GoalSide& bottom)
{
    if (top == topSide_ && bottom == bottomSide_) return;
    topSide_ = top;
    bottomSide_ = bottom;
    // The new names are already stored, so replaying the picture within each box wipes the old
    // arrow and name and draws the new ones.
    redrawArea(goalSideBox(true));
    redrawArea(goalSideBox(false));
}

Rect FieldRenderer::pointSquare(std::int32_t px, std::int32_t py) const
{
    const std::int32_t R = geometry_.ballRadius;
    return {px - R, py - R, px + 1 + R, py + 1 + R};
}

// Brings back just the straight grid lines through the point. Lines played there are lost and must
// be drawn again by the caller, as drawMoveFigures does.
void FieldRenderer::ErasePoint(std::int32_t px, std::int32_t py)
{
    const Pen previousPen = backBuffer_.selectPen(objects_.gridPen);
    const Rect square = pointSquare(px, py);
    backBuffer_.fillRect(square, objects_.backgroundBrush);
    line(square.left, py, square.right, py);
    line(px, square.top, px, square.bottom);
    backBuffer_.selectPen(previousPen);
    window_.invalidate(square);
}

// Draws with whatever pen and raster op the back buffer has selected. Under invert, a second call
// with the same ends restores the pixels, so the caller must repeat them exactly. ToggleAimMark
// works the same way.
void FieldRenderer::DrawAimLine(std::int32_t px, std::int32_t py, std::int32_t aimX, std::int32_t aimY)
{
    line(px, py, aimX, aimY);
    invalidateBox(px, py, aimX, aimY, geometry_.lineWidth);
}

void FieldRenderer::ToggleAimMark(std::int32_t px, std::int32_t py)
{
    dot(px, py, geometry_.ballRadius);
    invalidateBox(px, py, px, py, geometry_.lineWidth + geometry_.ballRadius);
}

void FieldRenderer::ToggleHintSquare(std::int32_t px, std::int32_t py)
{
    // Two nested squares make a frame two pixels thick: with ball radius 5 they lie 9 and 8 pixels
    // from the point.
    const std::int32_t outer = geometry_.ballRadius + 4;
    const Pen previousPen = backBuffer_.selectPen(objects_.gridPen);
    // One-pixel lines leave out their end pixel, so each corner is drawn once.
    for (const std::int32_t r : {outer, outer - 1}) {
        backBuffer_.moveTo(px - r, py - r);
        backBuffer_.lineTo(px + r, py - r);
        backBuffer_.lineTo(px + r, py + r);
        backBuffer_.lineTo(px - r, py + r);
        backBuffer_.lineTo(px - r, py - r);
    }
    backBuffer_.selectPen(previousPen);
    invalidateBox(px, py, px, py, outer + 1);
}

void FieldRenderer::DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom, Mover side)
{
    // Must come before the new move is added: it finds the rings through the record and redraws
    // their places from it.
    if (side == Mover::own) clearLastTurnMarks();
    record_.add({from, to, linesAtFrom, side});
    drawMoveFigures(record_.moves().back(), record_.moves().size());
    const std::int32_t c = geometry_.cellSize;
    invalidateBox(from.x * c, from.y * c, to.x * c, to.y * c, geometry_.ballRadius);
    // All the rings are drawn again, not just the newest, because the move's line runs across the
    // ring at the point it left.
    if (side == Mover::other) drawLastTurnMarks();
    window_.send({msgPaint});
}

// Each line at the old point is drawn again in the colour of the side whose
// move drew it last.
void FieldRenderer::drawMoveFigures(const DrawnMove& move, std::size_t count)
{
    const std::int32_t c = geometry_.cellSize;
    const FieldPoint from = move.from, to = move.to;
    const std::int32_t fx = from.x * c, fy = from.y * c, tx = to.x * c, ty = to.y * c;
    ErasePoint(fx, fy);
    const Pen previousPen = backBuffer_.selectPen(objects_.pathPen);
    // Only the erased square is drawn again: beyond it the lines are as they
    // were, and drawn on to the neighbours they would cover the outlines of the
    // dots there, outside what the move shows, so that a picture drawn again
    // from the record would differ from the one on the screen.
    const std::optional<Rect> outerClip = backBuffer_.clip();
    backBuffer_.setClip(within(outerClip, pointSquare(fx, fy)));
    for (Direction d = 0; d < 9; ++d) {
        // Bit d of linesAtFrom stands for a line leaving the point in direction d; noMove is no
        // direction and is passed over. A line without an owner in the record takes the mover's
        // colour.
        if (d == noMove || (move.linesAtFrom & (1u << d)) == 0) continue;
        backBuffer_.selectPen(objects_.pathPenOf(record_.ownerOf(from, d, count).value_or(move.side)));
        line(fx, fy, fx + dxOf(d) * c, fy + dyOf(d) * c);
    }
    // The move's own line runs beyond the erased square, so the narrow clip has to go first. The
    // caller's clip is put back rather than none, since redrawArea relies on it.
    backBuffer_.setClip(outerClip);
    backBuffer_.selectPen(objects_.pathPenOf(move.side));
    line(fx, fy, tx, ty);
    const Brush previousBrush = backBuffer_.selectBrush(objects_.visitedBrushOf(move.side));
    backBuffer_.selectPen(objects_.outlinePen);
    // The number of cells crossed, as a kick may span several. From (5, 10) to (8, 7) with cells
    // of 20, n is 3 and each stride is (20, -20): dots go to (100, 200), (120, 180) and (140,
    // 160), the ball to (160, 140). The two points must differ, or n would be zero and the
    // division fail.
    const std::int32_t n = std::max(std::abs(to.y - from.y), std::abs(to.x - from.x));
    const std::int32_t sx = (tx - fx) / n, sy = (ty - fy) / n;
    for (std::int32_t i = 0; i < n; ++i) dot(fx + i * sx, fy + i * sy, geometry_.dotRadius);
    backBuffer_.selectBrush(objects_.ballBrush);
    dot(fx + n * sx, fy + n * sy, geometry_.ballRadius);
    backBuffer_.selectBrush(previousBrush);
    backBuffer_.selectPen(previousPen);
}

// In the order they were drawn: the goal is marked after the last move.
void FieldRenderer::drawRecordedGame(bool withMarks)
{
    drawEmptyPicture();
    // Each move erases the ball the one before left, so the replay must run from the first move to
    // the last. i + 1 is the count the record had when the move was first drawn.
    for (std::size_t i = 0; i < record_.moves().size(); ++i) drawMoveFigures(record_.moves()[i], i + 1);
    if (withMarks) drawLastTurnMarks();
    if (scoredGoalAtTop_)
        backBuffer_.fillRect(*scoredGoalAtTop_ ? geometry_.topGoalRect : geometry_.bottomGoalRect,
                             objects_.scoredGoalBrush);
}

// Replays the whole record but lets only the area change. Rings are left out, so a caller that
// wants them must draw them afterwards. The clip is removed at the end, not restored, so this must
// not run inside another clip.
void FieldRenderer::redrawArea(const Rect& area)
{
    backBuffer_.setClip(area);
    drawRecordedGame(false);
    backBuffer_.setClip(std::nullopt);
    window_.invalidate(area);
}

Rect FieldRenderer::markBox(FieldPoint point) const
{
    const std::int32_t c = geometry_.cellSize;
    // Reaches past the ring's radius by the full pen width and one pixel more. With ball radius 5,
    // line width 2 and a pen of 2, the ring has radius 7 and the box reaches 10 pixels each way.
    const std::int32_t reach = geometry_.ballRadius + geometry_.lineWidth + objects_.lastTurnPen.width + 1;
    return {point.x * c - reach, point.y * c - reach, point.x * c + reach + 1, point.y * c + reach + 1};
}

void FieldRenderer::drawLastTurnMarks()
{
    const Pen previousPen = backBuffer_.selectPen(objects_.lastTurnPen);
    const std::int32_t c = geometry_.cellSize, radius = geometry_.ballRadius + geometry_.lineWidth;
    for (const DrawnMove& move : record_.othersLastTurn()) {
        const std::int32_t px = move.to.x * c, py = move.to.y * c;
        backBuffer_.ring({px - radius, py - radius, px + radius + 1, py + radius + 1});
        window_.invalidate(markBox(move.to));
    }
    backBuffer_.selectPen(previousPen);
}

void FieldRenderer::clearLastTurnMarks()
{
    // The span looks into the record, which redrawArea reads but does not change, so it stays
    // valid through the loop.
    const std::span<const DrawnMove> marked = record_.othersLastTurn();
    for (const DrawnMove& move : marked) redrawArea(markBox(move.to));
}

// The area of the step is drawn again from the record without it, so that the
// field is exactly as it was before the step, the other side's rings included.
// The step's drawing reached as far as the neighbours of the point it left,
// `to`: the lines there were drawn again to their far ends.
void FieldRenderer::DrawTakeBack(FieldPoint to)
{
    record_.takeBack();
    const std::int32_t c = geometry_.cellSize;
    const Rect around = markBox(to);
    // One cell more on each side takes in the ball on the neighbour it had stepped to. With cells
    // of 20 and a reach of 10, a point at pixel 100 gives 70 to 131, while neighbours lie at 80
    // and 120. This fits a step of one cell, not a longer kick.
    redrawArea({around.left - c, around.top - c, around.right + c, around.bottom + c});
    drawLastTurnMarks();
    window_.send({msgPaint});
}

void FieldRenderer::markScoredGoal(bool topGoal)
{
    // Remembered as well as painted, so that a later relayout or redrawArea fills the goal again
    // after replaying the moves.
    scoredGoalAtTop_ = topGoal;
    const Rect& rect = topGoal ? geometry_.topGoalRect : geometry_.bottomGoalRect;
    backBuffer_.fillRect(rect, objects_.scoredGoalBrush);
    window_.invalidate(rect);
}

void FieldRenderer::showStepMarks(std::vector<FieldPoint> targets, std::optional<FieldPoint> pointed)
{
    // A pointer moving about over the same point changes nothing and costs no repaint.
    if (targets == stepMarks_ && pointed == pointedMark_) return;
    // Called once with the old marks and once with the new, so that places losing a mark are
    // repainted too.
    invalidateStepMarks();
    stepMarks_ = std::move(targets);
    pointedMark_ = pointed;
    invalidateStepMarks();
}

void FieldRenderer::invalidateStepMarks()
{
    for (const FieldPoint p : stepMarks_) window_.invalidate(markBox(p));
}

void FieldRenderer::drawStepMarks(DeviceContext& dc) const
{
    const std::int32_t c = geometry_.cellSize;
    const Pen previousPen = dc.selectPen(objects_.outlinePen);
    const Brush previousBrush = dc.selectBrush(objects_.stepMarkBrush);
    for (const FieldPoint p : stepMarks_) {
        // Without a pointed mark this is false for each point. A pointed one that is not among the
        // targets is not drawn at all.
        const bool pointed = p == pointedMark_;
        const std::int32_t r = pointed ? geometry_.ballRadius : geometry_.dotRadius;
        dc.selectPen(pointed ? objects_.stepMarkPen : objects_.outlinePen);
        dc.ellipse({p.x * c - r, p.y * c - r, p.x * c + r + 1, p.y * c + r + 1});
    }
    dc.selectBrush(previousBrush);
    dc.selectPen(previousPen);
}

// Beside the top right corner of the hint's square, towards the next point up
// right, which the square and the digit leave room for.
Rect FieldRenderer::hintNumberBox(FieldPoint point) const
{
    const std::int32_t c = geometry_.cellSize, outer = geometry_.ballRadius + 4;
    const std::int32_t px = point.x * c, py = point.y * c;
    // With cells of 20 and ball radius 5, the size is 7 and outer is 9. For a point at (100, 200)
    // the box runs from 110 to 117 across and 188 to 195 down, centred on the height of the
    // square's top edge.
    const std::int32_t size = std::max(7, c / 3);
    return {px + outer + 1, py - outer - size / 2, px + outer + 1 + size, py - outer + size / 2 + 1};
}

void FieldRenderer::showHintOrder(std::vector<FieldPoint> points)
{
    // The old boxes are invalidated before the list is replaced; otherwise digits of the former
    // hint would stay on the window.
    for (const FieldPoint p : hintOrder_) window_.invalidate(hintNumberBox(p));
    hintOrder_ = std::move(points);
    for (const FieldPoint p : hintOrder_) window_.invalidate(hintNumberBox(p));
}

void FieldRenderer::drawHintOrder(DeviceContext& dc) const
{
    const Pen previousPen = dc.selectPen(objects_.outlinePen);
    for (std::size_t i = 0; i < hintOrder_.size(); ++i) {
        const Rect box = hintNumberBox(hintOrder_[i]);
        dc.text(box, QString::number(i + 1), box.height(), Qt::AlignCenter);
    }
    dc.selectPen(previousPen);
}

void FieldRenderer::paint()
{
    // With nothing to lay over the picture, the copy into composed_ is spared.
    if (stepMarks_.empty() && hintOrder_.empty()) {
        window_.paintFrom(backBuffer_);
        return;
    }
    const Rect area = window_.paintArea();
    composed_.copyFrom(backBuffer_, area);
    // Only this area was just copied; elsewhere composed_ may still hold an earlier picture, so
    // the marks are kept from being drawn there.
    composed_.setClip(area);
    drawStepMarks(composed_);
    drawHintOrder(composed_);
    composed_.setClip(std::nullopt);
    window_.paintFrom(composed_);
}
