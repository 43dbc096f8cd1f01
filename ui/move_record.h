// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/direction.h"
#include "game/session_window.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The two sides as this copy draws them: its own (the user's, or in self-play
// its own computer's) and the other one.
enum class Mover { own, other };

// One move as it was drawn: from and to are the ball's points before and after,
// linesAtFrom the lines at the old point after it.
struct DrawnMove {
    FieldPoint from, to;
    LineSet linesAtFrom;
    Mover side;
    friend bool operator==(const DrawnMove&, const DrawnMove&) = default;
};

// Every move drawn on the field of the game in hand, in order, less those taken
// back: from it the picture can be drawn again at any size, each line in the
// colour of the side that drew it. It never reads the Field, on which the
// computer's search may be at work.
class MoveRecord {
public:
    void add(const DrawnMove& move) { moves_.push_back(move); }
    void takeBack()
    {
        if (!moves_.empty()) moves_.pop_back();
    }
    void clear() { moves_.clear(); }
    const std::vector<DrawnMove>& moves() const { return moves_; }

    // The side whose move, of the first `count`, last drew the line from p in
    // direction d; none if none did.
    std::optional<Mover> ownerOf(FieldPoint p, Direction d, std::size_t count) const;
    // The other side's last turn, while the own side has not moved since.
    std::span<const DrawnMove> othersLastTurn() const;
    // The goal mouth the last move reached: true for the top one, false for the
    // bottom one; none while the ball is not in a goal.
    std::optional<bool> goalAtTop() const;

private:
    std::vector<DrawnMove> moves_;
};

// The number of cells a move went: 1 for a step, more for most kicks.
std::int32_t cellsOf(const DrawnMove& move);
