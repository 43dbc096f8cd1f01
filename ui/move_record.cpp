// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/move_record.h"

#include "game/field.h"

#include <algorithm>
#include <cstdlib>

// Answers questions about the drawn moves from their end points alone. cellsOf takes the larger of
// the two distances, so a diagonal from (2, 5) to (5, 2) counts 3 cells; wentAlong walks those
// cells one by one, and ownerOf uses it to find who drew a line.
std::int32_t cellsOf(const DrawnMove& move)
{
    return std::max(std::abs(move.to.x - move.from.x), std::abs(move.to.y - move.from.y));
}

namespace {

// Whether the move went along the line between a and b, in either direction.
bool wentAlong(const DrawnMove& move, FieldPoint a, FieldPoint b)
{
    const std::int32_t n = cellsOf(move);
    // A move that stays in place has no direction, and n is the divisor below.
    if (n == 0) return false;
    const std::int32_t ux = (move.to.x - move.from.x) / n, uy = (move.to.y - move.from.y) / n;
    for (std::int32_t i = 0; i < n; ++i) {
        const FieldPoint p{move.from.x + i * ux, move.from.y + i * uy}, q{p.x + ux, p.y + uy};
        if ((p == a && q == b) || (p == b && q == a)) return true;
    }
    return false;
}

} // namespace

std::optional<Mover> MoveRecord::ownerOf(FieldPoint p, Direction d, std::size_t count) const
{
    const FieldPoint q{p.x + dxOf(d), p.y + dyOf(d)};
    // Searched from the newest move back, so the latest side wins where a line was drawn more than
    // once.
    for (std::size_t i = std::min(count, moves_.size()); i-- > 0;)
        if (wentAlong(moves_[i], p, q)) return moves_[i].side;
    return std::nullopt;
}

std::span<const DrawnMove> MoveRecord::othersLastTurn() const
{
    // If the last move is the own side's, the span is empty. It points into moves_, so adding a
    // move may invalidate it.
    std::size_t first = moves_.size();
    while (first > 0 && moves_[first - 1].side == Mover::other) --first;
    return std::span<const DrawnMove>(moves_).subspan(first);
}

std::optional<bool> MoveRecord::goalAtTop() const
{
    if (moves_.empty()) return std::nullopt;
    const FieldPoint ball = moves_.back().to;
    if (!isGoalMouth(ball.x, ball.y)) return std::nullopt;
    return ball.y == topGoalY;
}
