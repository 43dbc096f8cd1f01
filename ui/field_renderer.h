// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "platform/drawing.h"
#include "ui/drawing_objects.h"
#include "ui/geometry.h"
#include "ui/move_record.h"

#include <QString>

#include <optional>
#include <vector>

class Window;

// The picture of the field: a back buffer of the field's size that every drawing
// operation paints into before it invalidates what changed; painting the window
// only copies from it. It keeps the record of what it has drawn, so that it can
// lay the picture out anew at another size and tell whose each line is. The
// other side's last turn is marked with rings on its points until the own side
// moves again. GUI thread only.
class FieldRenderer {
public:
    // Creates the back buffer and draws the empty field into it.
    FieldRenderer(const FieldGeometry& geometry, Window& window);

    // The picture at other sizes, with everything drawn on it so far.
    void relayout(const FieldGeometry& geometry);
    // The game of this record drawn afresh: a position taken back or played again.
    void drawGame(const MoveRecord& record);

    // The empty field of a new game; the record starts afresh.
    void DrawEmptyField();
    // A move the Field has applied, a step or a kick in a straight line, in the
    // colour of the side that made it. linesAtFrom are the lines at the old point
    // after the move.
    void DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom, Mover side);
    // The last step is taken back: the ball is on `to` again.
    void DrawTakeBack(FieldPoint to);
    void markScoredGoal(bool topGoal);
    // The points the ball may step to, filled faintly in the own side's colour,
    // and the one of them pointed at (by the pointer or the last key) as large as
    // the ball and outlined in that colour.
    // They lie over the picture as it is painted: the back buffer and the record
    // keep nothing of them, so they come and go without a trace.
    void showStepMarks(std::vector<FieldPoint> targets, std::optional<FieldPoint> pointed);
    const std::vector<FieldPoint>& stepMarks() const { return stepMarks_; }
    std::optional<FieldPoint> pointedMark() const { return pointedMark_; }
    // The order of a hint's moves, 1, 2, 3 beside its points, over the picture as
    // the step marks are; none once it is empty.
    void showHintOrder(std::vector<FieldPoint> points);
    const std::vector<FieldPoint>& hintOrder() const { return hintOrder_; }

    // Who attacks each goal: an arrow towards it and the side's name beside its
    // mouth, in the side's colour, part of the field's picture.
    struct GoalSide {
        QString name;
        Mover side;
        friend bool operator==(const GoalSide&, const GoalSide&) = default;
    };
    void setGoalSides(const GoalSide& top, const GoalSide& bottom);
    // Where the arrow and the name of a goal's side are drawn.
    Rect goalSideBox(bool top) const;

    // Pixel-level operations; the aim ones invert when the raster op is invert.
    void ErasePoint(std::int32_t px, std::int32_t py);
    void DrawAimLine(std::int32_t px, std::int32_t py, std::int32_t aimX, std::int32_t aimY);
    void ToggleAimMark(std::int32_t px, std::int32_t py);
    // A hollow square around a point, wider than the ball: a hinted move, which
    // neither a line nor the ring of the other side's last turn looks like.
    void ToggleHintSquare(std::int32_t px, std::int32_t py);

    // The msgPaint handler.
    void paint();

    DeviceContext& backBuffer() { return backBuffer_; }
    const DrawingObjects& objects() const { return objects_; }
    const MoveRecord& record() const { return record_; }
    std::optional<bool> scoredGoalAtTop() const { return scoredGoalAtTop_; }
    const FieldGeometry& geometry() const { return geometry_; }
    Window& window() { return window_; }

private:
    void dot(std::int32_t px, std::int32_t py, std::int32_t radius);
    // The square ErasePoint clears around a point, as wide as the ball.
    Rect pointSquare(std::int32_t px, std::int32_t py) const;
    void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void invalidateBox(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t margin);
    void drawEmptyPicture();
    // What DrawMove paints for the move, the record's move number `count` - 1.
    void drawMoveFigures(const DrawnMove& move, std::size_t count);
    // The empty field, the recorded moves, the rings if asked for and a scored
    // goal, within the clip.
    void drawRecordedGame(bool withMarks);
    void redrawArea(const Rect& area);
    Rect markBox(FieldPoint point) const;
    void drawLastTurnMarks();
    void clearLastTurnMarks();
    void invalidateStepMarks();
    void drawStepMarks(DeviceContext& dc) const;
    Rect hintNumberBox(FieldPoint point) const;
    void drawHintOrder(DeviceContext& dc) const;
    void drawGoalSide(const GoalSide& goal, bool top);

    FieldGeometry geometry_;
    Window& window_;
    DrawingObjects objects_;
    DeviceContext backBuffer_;
    MoveRecord record_;
    std::optional<bool> scoredGoalAtTop_;
    std::vector<FieldPoint> stepMarks_;
    std::optional<FieldPoint> pointedMark_;
    std::vector<FieldPoint> hintOrder_;
    GoalSide topSide_{{}, Mover::own}, bottomSide_{{}, Mover::other};
    // The back buffer with the step marks over it, for painting.
    DeviceContext composed_;
};
