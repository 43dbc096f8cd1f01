// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"
#include "bench/positions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Field;

// Traps: positions in which one of the computer's turns loses at once, while
// another does not. A turn loses at once when it reaches the computer's own goal,
// or when one of the other side's replies reaches that side's goal or leaves the
// computer without a turn where that side's penalty kicks can score. A turn that
// leaves the other side without a turn never loses at once: the computer kicks.
// Checked over every reply, on the computer's view of the position.
bool losesAtOnce(const Field& field, std::int32_t row);

// The computer's legal turns that do not lose at once.
std::vector<std::int32_t> safeTurns(const Field& field);

// How many of the positions the search chooses a safe turn in, as the computer's
// thread would choose with the random draw 0.
struct TrapScore {
    std::size_t positions = 0;
    std::size_t safe = 0;
};
TrapScore scoreOnTraps(const std::vector<PositionLine>& traps, const CandidateSearch& search);
