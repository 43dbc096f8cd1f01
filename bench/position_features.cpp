// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/position_features.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The search for a dead end looks at rings 1 to 9 only; this value stands for "none that near" and
// makes the feature exactly 1.
constexpr std::int32_t deadEndReach = 10;

// Rows to a goal as the point weights count them: straight down the mouth, or
// diagonally to its nearer post.
std::int32_t distanceToGoal(std::int32_t x, std::int32_t y, std::int32_t goalY)
{
    // Columns outside the mouth, 0 between the posts. A diagonal step covers a column and a row at
    // once, so the larger distance decides: 3 columns outside and 5 rows away make 5, and 6
    // columns with 5 rows make 6.
    const std::int32_t side = x < goalLeftX ? goalLeftX - x : x > goalRightX ? x - goalRightX : 0;
    return std::max(side, std::abs(goalY - y));
}

std::int32_t freeNeighbours(const SearchBoard& board, std::int32_t x, std::int32_t y)
{
    std::int32_t free = 0;
    for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const std::int32_t nx = x + dx, ny = y + dy;
            // Rows -1 and fieldRows, one beyond each end of the field, are let through; for those
            // points entered() alone decides whether they count as free.
            if (nx < 0 || nx >= fieldColumns || ny < -1 || ny > fieldRows) continue;
            free += !board.entered(pointIndexOf(nx, ny));
        }
    return free;
}

std::int32_t distanceToDeadEnd(const SearchBoard& board)
{
    const std::int32_t bx = board.ballX(), by = board.ballY();
    // Square rings around the ball, from the nearest outwards, so the first dead end met is also
    // the closest and its ring number is the distance.
    for (std::int32_t r = 1; r < deadEndReach; ++r)
        for (std::int32_t y = by - r; y <= by + r; ++y)
            for (std::int32_t x = bx - r; x <= bx + r; ++x) {
                // The two inner loops cover the whole square; this keeps only its rim, as the
                // inside was done with smaller r.
                if (std::max(std::abs(x - bx), std::abs(y - by)) != r) continue;
                // Points on the outermost columns and rows are not considered as dead ends. The
                // test also keeps pointIndexOf within the field when the ring reaches past it.
                if (x < 1 || x > fieldColumns - 2 || y < 1 || y > fieldRows - 2) continue;
                if (!board.entered(pointIndexOf(x, y)) && freeNeighbours(board, x, y) <= 1) return r;
            }
    return deadEndReach;
}

} // namespace

Features positionFeatures(const SearchBoard& board, std::int32_t goalSide, std::int32_t moverTurns)
{
    const std::int32_t x = board.ballX(), y = board.ballY();
    const std::int32_t attacked = goalSide > 0 ? bottomGoalY : topGoalY, own = goalSide > 0 ? topGoalY : bottomGoalY;
    Features f{};
    f[feature::turns] = moverTurns / 100.0;
    f[feature::toGoal] = distanceToGoal(x, y, attacked) / 10.0;
    f[feature::toOwnGoal] = distanceToGoal(x, y, own) / 10.0;
    f[feature::freeAround] = freeNeighbours(board, x, y) / 8.0;
    f[feature::toDeadEnd] = distanceToDeadEnd(board) / static_cast<double>(deadEndReach);
    // The factor goalSide turns the board's score to the view of the side to move.
    f[feature::score] = goalSide * board.score / 100.0;
    return f;
}

double winLogOdds(const Features& features, const FeatureWeights& weights)
{
    // The bias sits behind the weights, at index count, which the loop below does not reach.
    double sum = weights[feature::count];
    for (std::size_t i = 0; i < feature::count; ++i) sum += weights[i] * features[i];
    return sum;
}
