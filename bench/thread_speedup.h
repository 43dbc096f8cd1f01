// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "bench/positions.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

// The deep search to a fixed depth on each position, on 1, 2 and 4 threads one
// after the other, timed; a choice (best value and alternatives) that differs
// from the one thread's is a difference.
constexpr std::array<std::size_t, 3> speedupThreads = {1, 2, 4};

struct ThreadSpeedup {
    std::size_t positions = 0;
    std::size_t differences = 0;
    std::array<std::chrono::microseconds, speedupThreads.size()> time{};
};

// Prints a line for each position (its times, and whether every thread count
// chose the same) to out.
ThreadSpeedup measureThreadSpeedup(const std::vector<PositionLine>& positions, std::int32_t depth, bool seesTraps,
                                   std::ostream& out);
