// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "platform/drawing.h"
#include "ui/drawing_objects.h"
#include "ui/geometry.h"

#include <chrono>
#include <functional>
#include <optional>

class Window;

// The picture of the field: a back buffer of the client area's size that every
// drawing operation paints into before it invalidates what changed; painting the
// window only copies from it. GUI thread only.
class FieldRenderer {
public:
    using Pause = std::function<void(std::chrono::milliseconds)>;

    // Creates the back buffer and draws the empty field into it.
    FieldRenderer(const FieldGeometry& geometry, Window& window, Pause pause);

    void DrawEmptyField();
    // Shows the back buffer in the window tile by tile, in an order drawn from
    // the GUI thread's generator, with a short pause after every hundred tiles;
    // the tiles between two pauses reach the screen in one update.
    void RevealField();
    // A move the Field has applied: a step or a kick in a straight line.
    // linesAtFrom are the lines at the old point after the move.
    void DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom);
    // The ball went back from `from` to `to`; cameFrom is the point from which it
    // had reached `to`, if a move had.
    void DrawTakeBack(FieldPoint from, FieldPoint to, std::optional<FieldPoint> cameFrom);
    void markScoredGoal(bool topGoal);

    // Pixel-level operations; the aim ones invert when the raster op is invert.
    void ErasePoint(std::int32_t px, std::int32_t py);
    void DrawAimLine(std::int32_t px, std::int32_t py, std::int32_t aimX, std::int32_t aimY);
    void ToggleAimMark(std::int32_t px, std::int32_t py);

    // The msgPaint handler.
    void paint();

    DeviceContext& backBuffer() { return backBuffer_; }
    const DrawingObjects& objects() const { return objects_; }
    const FieldGeometry& geometry() const { return geometry_; }
    Window& window() { return window_; }

private:
    void dot(std::int32_t px, std::int32_t py, std::int32_t radius);
    void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void invalidateBox(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t margin);

    FieldGeometry geometry_;
    Window& window_;
    Pause pause_;
    DrawingObjects objects_;
    DeviceContext backBuffer_;
};
