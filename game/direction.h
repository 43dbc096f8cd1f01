// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <cstdlib>

// A step or kick direction: (sgn dy + 1) * 3 + (sgn dx + 1), 0..8. 4 is "no move",
// and 8 - d is both the opposite direction and its image under the field's point
// reflection.
using Direction = std::int32_t;

constexpr Direction noMove = 4;

constexpr std::int32_t dxOf(Direction d) { return d % 3 - 1; }
constexpr std::int32_t dyOf(Direction d) { return d / 3 - 1; }
// The codes 0..8; a partner may send any 32-bit value.
constexpr bool isDirectionCode(Direction d) { return d >= 0 && d <= 8; }
constexpr bool isStepDirection(Direction d) { return isDirectionCode(d) && d != noMove; }
// A code outside 0..8 is its own image: no arithmetic on a received value can
// overflow, and it stays out of range for the rules to refuse.
constexpr Direction opposite(Direction d) { return isDirectionCode(d) ? 8 - d : d; }
constexpr bool isDiagonal(Direction d) { return d % 2 == 0 && d != noMove; }

constexpr std::int32_t sgn(std::int32_t v) { return (v > 0) - (v < 0); }

// Only the signs count, so a vector of any length gives its direction.
constexpr Direction directionOf(std::int32_t dx, std::int32_t dy) { return 4 + sgn(dx) + 3 * sgn(dy); }

// A turn is three steps, unless a goal ends it sooner.
constexpr std::int32_t stepsPerTurn = 3;
// The longest penalty kick, in points.
constexpr std::int32_t longestKick = 6;

struct DirectionAndLength {
    Direction direction;
    std::int32_t length;
    friend bool operator==(const DirectionAndLength&, const DirectionAndLength&) = default;
};

// Describes a penalty kick by its target: the direction and the king-move distance.
inline DirectionAndLength directionAndLength(std::int32_t dx, std::int32_t dy)
{
    const std::int32_t adx = std::abs(dx), ady = std::abs(dy);
    return {directionOf(dx, dy), adx > ady ? adx : ady};
}
