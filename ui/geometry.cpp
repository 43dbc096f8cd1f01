// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/geometry.h"

#include <algorithm>

// Derives the field's sizes from a single cell size, so that the picture spans 22 by 30 cells, and
// turns places on the picture back into points. The screen's height and the client area are two
// ways to choose the cell, and both end in geometryOfCell. Hit tests go through the nearest point
// first and then measure how far off it is drawn.
FieldGeometry geometryOfCell(std::int32_t c)
{
    FieldGeometry g{};
    g.cellSize = c;
    g.fieldWidth = 22 * c;
    g.fieldHeight = 30 * c;
    g.dotRadius = c / 4;
    g.ballRadius = g.dotRadius + 1;
    g.lineWidth = (6 * g.dotRadius + 5) / 10;
    g.hitRadius = c / 2;
    g.topGoalRect = {9 * c - g.ballRadius, 0, 13 * c + 1 + g.ballRadius, g.ballRadius + 1};
    g.bottomGoalRect = {9 * c - g.ballRadius, 30 * c - g.ballRadius, 13 * c + 1 + g.ballRadius, 30 * c + 1};
    return g;
}

FieldGeometry computeGeometry(std::int32_t workAreaHeight, std::int32_t nonClientHeight)
{
    const std::int32_t available = workAreaHeight - nonClientHeight;
    // Both divisions round down: 1000 pixels give 733, then a cell of 33 and a field 990 high,
    // which fits.
    return geometryOfCell((available * 22 / 30) / 22);
}

FieldGeometry geometryForClient(QSize client, std::int32_t smallestCell)
{
    return geometryOfCell(std::max(smallestCell, std::min(client.width() / 22, client.height() / 30)));
}

FieldPoint NearestPoint(const FieldGeometry& geometry, PicturePoint at)
{
    const std::int32_t c = geometry.cellSize;
    // With a cell of 30, x = 44 gives 118 / 60 = 1 and x = 45 gives 120 / 60 = 2.
    return {(c + 2 * at.x) / (2 * c), (c + 2 * at.y) / (2 * c)};
}

bool IsHit(const FieldGeometry& geometry, PicturePoint at)
{
    const PicturePoint drawn = pictureOf(geometry, NearestPoint(geometry, at));
    const std::int32_t dx = at.x - drawn.x, dy = at.y - drawn.y, h = geometry.hitRadius;
    // Comparing squares needs no root. With a cell of 30, (15, 15) misses (1, 1): 450 is more than
    // 225.
    return dx * dx + dy * dy <= h * h;
}

std::optional<FieldPoint> pointUnder(const FieldGeometry& geometry, PicturePoint at)
{
    if (!IsHit(geometry, at)) return std::nullopt;
    return NearestPoint(geometry, at);
}

QRect placeWindow(const QRect& workArea, const QSize& nonClient, const FieldGeometry& geometry)
{
    const std::int32_t width = geometry.fieldWidth + nonClient.width();
    const std::int32_t height = geometry.fieldHeight + nonClient.height();
    return {(workArea.width() - width) / 2, workArea.top(), width, height};
}
