// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/direction.h"

#include <array>
#include <cstdint>

// The 356 three-step patterns a turn may follow, read from the ball's position.
constexpr std::int32_t turnPatternCount = 356;
// The eight step directions in the order the table is sorted by.
constexpr std::array<Direction, 8> stepDirections = {0, 1, 2, 3, 5, 6, 7, 8};

using TurnPattern = std::array<Direction, stepsPerTurn>;

struct TurnPatternTable {
    std::array<TurnPattern, turnPatternCount> rows;
    // End row (exclusive) of each group sharing the first step, in stepDirections order.
    std::array<std::int32_t, 8> groupEnd;
    // End row of each subgroup sharing the first two steps: seven per group.
    std::array<std::array<std::int32_t, 7>, 8> subgroupEnd;
};

// Built from its rule the first time it is asked for.
const TurnPatternTable& turnPatterns();
