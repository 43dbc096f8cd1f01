// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "platform/drawing.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

// The sizes the field is drawn with: at start-up from the height the screen
// leaves for the client area, later from the client area the window has. Point
// (x, y) is drawn at pixel (x·c, y·c) of the field's picture.
struct FieldGeometry {
    std::int32_t cellSize;
    std::int32_t fieldWidth, fieldHeight;
    std::int32_t dotRadius, ballRadius;
    std::int32_t lineWidth;
    std::int32_t hitRadius;
    Rect topGoalRect, bottomGoalRect;
    friend bool operator==(const FieldGeometry&, const FieldGeometry&) = default;
};

// The cells below this size are too small to hit: the window gets no smaller.
constexpr std::int32_t smallestUsableCell = 16;

// Everything follows from the cell size.
FieldGeometry geometryOfCell(std::int32_t cellSize);
FieldGeometry computeGeometry(std::int32_t workAreaHeight, std::int32_t nonClientHeight);
// The largest field that fits the client area, but never of cells below smallestCell.
FieldGeometry geometryForClient(QSize client, std::int32_t smallestCell);

// A place on the field's picture, in its logical pixels.
struct PicturePoint {
    std::int32_t x, y;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// Where point p is drawn.
constexpr PicturePoint pictureOf(const FieldGeometry& geometry, FieldPoint p)
{
    return {p.x * geometry.cellSize, p.y * geometry.cellSize};
}
// The point nearest to a place on the picture, halves rounded up.
FieldPoint NearestPoint(const FieldGeometry& geometry, PicturePoint at);
// Whether a place on the picture is within the hit radius of its nearest point.
bool IsHit(const FieldGeometry& geometry, PicturePoint at);
// The point a place on the picture is over: its nearest point, if it is a hit.
std::optional<FieldPoint> pointUnder(const FieldGeometry& geometry, PicturePoint at);

// The window's outer rectangle: at the top of the work area, centred across it
// (from the screen's left edge, which is where a work area starts).
QRect placeWindow(const QRect& workArea, const QSize& nonClient, const FieldGeometry& geometry);
