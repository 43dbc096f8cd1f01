// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/turn_patterns.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

struct Point {
    std::int32_t x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

// After a first step up-right the third steps run round the clock from "up".
constexpr std::array<Direction, 8> clockwiseFromUp = {1, 2, 5, 8, 7, 6, 3, 0};

// Sequences that pass the path rule but are never turns.
constexpr std::array<TurnPattern, 4> excluded = {{{1, 6, 1}, {1, 8, 1}, {7, 0, 7}, {7, 2, 7}}};

// A turn's path never touches a point twice (the start included) and never draws
// both diagonals of one unit square.
bool followsPathRule(const TurnPattern& pattern)
{
    std::vector<Point> touched{{0, 0}};
    std::vector<Point> crossedCells;
    for (Direction d : pattern) {
        const Point from = touched.back();
        const Point to{from.x + dxOf(d), from.y + dyOf(d)};
        if (std::find(touched.begin(), touched.end(), to) != touched.end()) return false;
        if (isDiagonal(d)) {
            const Point cell{std::min(from.x, to.x), std::min(from.y, to.y)};
            if (std::find(crossedCells.begin(), crossedCells.end(), cell) != crossedCells.end()) return false;
            crossedCells.push_back(cell);
        }
        touched.push_back(to);
    }
    return true;
}

TurnPatternTable buildTable()
{
    TurnPatternTable table{};
    std::int32_t row = 0;
    for (std::size_t g = 0; g < stepDirections.size(); ++g) {
        const Direction d1 = stepDirections[g];
        const auto& thirdOrder = d1 == 2 ? clockwiseFromUp : stepDirections;
        std::size_t sub = 0;
        for (Direction d2 : stepDirections) {
            if (d2 == opposite(d1)) continue;
            for (Direction d3 : thirdOrder) {
                const TurnPattern pattern{d1, d2, d3};
                if (!followsPathRule(pattern)) continue;
                if (std::find(excluded.begin(), excluded.end(), pattern) != excluded.end()) continue;
                if (row == turnPatternCount) throw std::logic_error("turn pattern table overflows");
                table.rows[row++] = pattern;
            }
            table.subgroupEnd[g][sub++] = row;
        }
        table.groupEnd[g] = row;
    }
    if (row != turnPatternCount) throw std::logic_error("turn pattern table is short");
    return table;
}

} // namespace

const TurnPatternTable& turnPatterns()
{
    static const TurnPatternTable table = buildTable();
    return table;
}
