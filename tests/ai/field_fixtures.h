// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/field.h"
#include "tests/support/place_ball.h"

#include <utility>
#include <vector>

using Point = std::pair<std::int32_t, std::int32_t>;

// A fresh game whose searches may run: a Field starts with stopRequested set.
inline void openForSearch(Field& field, bool localFirst)
{
    field.newGame(localFirst);
}

// Marks every interior point entered except the given ones, so that only paths
// through them remain: small positions whose whole search is known.
inline void enterAllBut(Field& field, const std::vector<Point>& freePoints)
{
    for (std::int32_t y = 1; y < fieldRows - 1; ++y)
        for (std::int32_t x = 1; x < fieldColumns - 1; ++x) field.visited[pointIndexOf(x, y)] = 1;
    for (auto [x, y] : freePoints) field.visited[pointIndexOf(x, y)] = 0;
}

// Marks entered the ring of points around the given ones, so that the ball can
// move only along them while the rest of the field stays open.
inline void enterAround(Field& field, const std::vector<Point>& path)
{
    for (auto [x, y] : path)
        for (std::int32_t dy = -1; dy <= 1; ++dy)
            for (std::int32_t dx = -1; dx <= 1; ++dx) field.visited[pointIndexOf(x + dx, y + dy)] = 1;
    for (auto [x, y] : path) field.visited[pointIndexOf(x, y)] = 0;
}

inline std::vector<Point> column(std::int32_t x, std::int32_t fromY, std::int32_t toY)
{
    std::vector<Point> points;
    for (std::int32_t y = fromY; fromY <= toY ? y <= toY : y >= toY; y += fromY <= toY ? 1 : -1) points.emplace_back(x, y);
    return points;
}

inline std::int32_t weightSum(const Field& field, const std::vector<Point>& points)
{
    std::int32_t sum = 0;
    for (auto [x, y] : points) sum += field.weights[y * fieldColumns + x];
    return sum;
}
