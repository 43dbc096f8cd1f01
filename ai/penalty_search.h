// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/search_control.h"
#include "game/direction.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

class Field;

// One kick of a planned chain. key = pointIndexOf(ball before the kick) * 16 +
// direction: no chain kicks twice in the same direction from the same point.
struct KickRecord {
    Direction direction;
    std::int32_t length;
    std::int32_t key;
    friend bool operator==(const KickRecord&, const KickRecord&) = default;
};

constexpr std::size_t maxKickChain = 10;

// The directions that kicks are tried in, in order (4, the ball's own point, is none).
constexpr Direction kickOrder[] = {8, 7, 6, 5, 3, 2, 1, 0};

constexpr std::int32_t kickKey(std::int32_t pointIndex, Direction d) { return pointIndex * 16 + d; }

// In front of the goal on row goalY kicks shorter than six are tried too: only
// those that end in its mouth are legal, and only from here can they reach it.
inline bool inKickArea(std::int32_t x, std::int32_t y, std::int32_t goalY)
{
    return x >= 3 && x <= 19 && std::abs(goalY - y) <= 6;
}

// Plans the computer's penalty kicks from the ball's position: depth first over
// the directions 8, 7, ... 0, taking the first chain that reaches the bottom goal
// (value = the greatest int32), else the chain ending with the greatest score, the
// shorter one on equal scores. Extends chain (empty at the top level) and returns
// true, or returns false when no chain exists. Leaves the Field as it found it and
// gives up at once, returning false, when stop is requested.
bool searchPenaltyKicks(Field& field, std::int32_t& value, std::vector<KickRecord>& chain,
                        const StopToken& stop = neverStopped());
