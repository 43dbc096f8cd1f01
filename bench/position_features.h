// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"
#include "ai/search_board.h"

#include <array>
#include <cstdint>

// What the fitted evaluation knows of a position, for the side to move: its legal
// turns (up to wideOpenTurns + 1, in hundreds), the ball's distance to the goal it
// attacks and to its own (in rows, tens, as the weights measure it), the free
// points around the ball (in eighths), its distance to the nearest dead end (a
// free point with at most one free neighbour; tens, at most one), and the score
// for it (in hundreds).
namespace feature {
enum : std::size_t { turns, toGoal, toOwnGoal, freeAround, toDeadEnd, score, count };
}
using Features = std::array<double, feature::count>;
// One weight per feature, then the bias.
using FeatureWeights = std::array<double, feature::count + 1>;

// goalSide: the goal the side to move attacks, as goalSideOf; moverTurns: its
// legal turns, counted up to wideOpenTurns + 1.
Features positionFeatures(const SearchBoard& board, std::int32_t goalSide, std::int32_t moverTurns);

// The chance, as log-odds, that the side to move wins, by the fitted weights:
// bias + the weighted features.
double winLogOdds(const Features& features, const FeatureWeights& weights);
