// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/next_steps.h"

#include "game/field.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The points and squares a tried path has taken so far, beyond the Field's own:
// a turn has at most two steps before its last.
struct TriedPath {
    std::vector<std::int32_t> points, cells;
    bool has(const std::vector<std::int32_t>& marks, std::int32_t index) const
    {
        return std::find(marks.begin(), marks.end(), index) != marks.end();
    }
};

bool stepIsFree(const Field& field, const TriedPath& path, FieldPoint from, Direction d)
{
    const std::int32_t x = from.x + dxOf(d), y = from.y + dyOf(d);
    const std::int32_t point = pointIndexOf(x, y);
    if (field.visited[point] != 0 || path.has(path.points, point)) return false;
    if (!isDiagonal(d)) return true;
    const std::int32_t cell = cellIndexOf(from.x, from.y, x, y);
    return field.crossedCells[cell] == 0 && !path.has(path.cells, cell);
}

// The border rows and columns hold every point a step from the field may aim at,
// so a free step never leaves the arrays.
bool canGoOn(const Field& field, TriedPath& path, FieldPoint from, std::int32_t stepsLeft)
{
    for (Direction d = 0; d < 9; ++d) {
        if (d == noMove || !stepIsFree(field, path, from, d)) continue;
        const FieldPoint to{from.x + dxOf(d), from.y + dyOf(d)};
        if (stepsLeft == 1 || isGoalMouth(to.x, to.y)) return true;
        path.points.push_back(pointIndexOf(to.x, to.y));
        path.cells.push_back(isDiagonal(d) ? cellIndexOf(from.x, from.y, to.x, to.y) : -1);
        const bool onward = canGoOn(field, path, to, stepsLeft - 1);
        path.points.pop_back();
        path.cells.pop_back();
        if (onward) return true;
    }
    return false;
}

bool onBorder(std::int32_t x, std::int32_t y)
{
    return !isOnField(x, y) || x == 0 || x == fieldColumns - 1 || y == topGoalY || y == bottomGoalY;
}

} // namespace

StepRefusal whyStepRefused(const Field& field, std::int32_t x, std::int32_t y)
{
    // Before any arithmetic that a far-off coordinate could overflow.
    if (std::abs(static_cast<std::int64_t>(x) - field.x) > 1 || std::abs(static_cast<std::int64_t>(y) - field.y) > 1)
        return StepRefusal::notNextToBall;
    if (x == field.x && y == field.y) return StepRefusal::notNextToBall;
    if (onBorder(x, y) && !isGoalMouth(x, y)) return StepRefusal::onBorder;
    if (field.visited[pointIndexOf(x, y)] != 0) return StepRefusal::alreadyEntered;
    if (x != field.x && y != field.y && field.crossedCells[cellIndexOf(field.x, field.y, x, y)] != 0)
        return StepRefusal::crossesDiagonal;
    return StepRefusal::none;
}

std::vector<FieldPoint> stepTargets(const Field& field)
{
    std::vector<FieldPoint> targets;
    for (Direction d = 0; d < 9; ++d) {
        const FieldPoint to{field.x + dxOf(d), field.y + dyOf(d)};
        if (d != noMove && whyStepRefused(field, to.x, to.y) == StepRefusal::none) targets.push_back(to);
    }
    return targets;
}

bool turnCanBeFinished(const Field& field, std::int32_t stepsLeft)
{
    if (stepsLeft <= 0) return true;
    TriedPath path;
    return canGoOn(field, path, {field.x, field.y}, stepsLeft);
}
