// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/field.h"

#include <vector>

// Everything a move can change in a Field, to show that taking moves back, or a
// search, left it exactly as it was.
struct FieldSnapshot {
    std::int32_t x, y, score, phase;
    bool localFirst;
    std::vector<std::int32_t> visited, crossedCells, edges, weights;
    std::vector<HistoryEntry> history;

    explicit FieldSnapshot(const Field& f)
        : x(f.x), y(f.y), score(f.score), phase(f.phase), localFirst(f.localFirst), visited(f.visited),
          crossedCells(f.crossedCells), edges(f.edges), weights(f.weights), history(f.history)
    {
    }
    friend bool operator==(const FieldSnapshot&, const FieldSnapshot&) = default;
};
