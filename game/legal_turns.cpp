// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/legal_turns.h"

#include "game/field.h"
#include "game/turn_patterns.h"

namespace {

// A step of the listing; the border is marked visited, so no bounds test is needed.
bool stepIsFree(const Field& field, std::int32_t x, std::int32_t y, Direction d, std::int32_t& toX, std::int32_t& toY)
{
    toX = x + dxOf(d);
    toY = y + dyOf(d);
    if (field.visited[pointIndexOf(toX, toY)] != 0) return false;
    // Both diagonals of a cell share one index, so one mark blocks both: (11,15) to (12,14) and
    // (11,14) to (12,15) each give 15 * 22 + 11 = 341.
    return !isDiagonal(d) || field.crossedCells[cellIndexOf(x, y, toX, toY)] == 0;
}

} // namespace

std::vector<std::int32_t> listLegalTurns(const Field& field)
{
    const TurnPatternTable& table = turnPatterns();
    std::vector<std::int32_t> legal;
    std::int32_t groupStart = 0;
    // Rows of a group share their first step, rows of a subgroup also their second, so one blocked
    // step rules out the whole run.
    for (std::size_t g = 0; g < table.groupEnd.size(); ++g) {
        const std::int32_t groupEnd = table.groupEnd[g];
        std::int32_t x1, y1;
        if (stepIsFree(field, field.x, field.y, table.rows[groupStart][0], x1, y1)) {
            std::int32_t subStart = groupStart;
            for (std::int32_t subEnd : table.subgroupEnd[g]) {
                std::int32_t x2, y2;
                if (stepIsFree(field, x1, y1, table.rows[subStart][1], x2, y2)) {
                    // Earlier steps are not marked on the Field, so a turn that meets itself must
                    // be kept out by the table.
                    for (std::int32_t row = subStart; row < subEnd; ++row) {
                        std::int32_t x3, y3;
                        if (stepIsFree(field, x2, y2, table.rows[row][2], x3, y3)) legal.push_back(row);
                    }
                }
                subStart = subEnd;
            }
        }
        // Must advance even after a blocked first step, because the next group begins at this end.
        groupStart = groupEnd;
    }
    return legal;
}
