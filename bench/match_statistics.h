// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <vector>

// The Elo difference that a match result shows, with its 95% interval, from the
// score per game (a win 1, a draw one half) and its standard error. A side that
// won or lost every game is counted half a game short of it, so that the figures
// stay finite; they are then a bound.
struct EloEstimate {
    double elo, low, high;
};
EloEstimate eloDifference(std::uint32_t wins, std::uint32_t losses, std::uint32_t draws);

// The same from the mean score of pairs of games (each pair's two games averaged,
// 0, 1/4, 1/2, 3/4 or 1) and its standard error over the pairs. When the two
// games of a pair share an opening with the sides swapped, they often split by
// side, and games are then not independent: the pairs are. A sweep is again
// counted half a game short.
EloEstimate eloOverPairs(const std::vector<double>& pairScores);

// The nearest-rank percentile (0 < p <= 1) of the values; 0 for none.
double percentile(std::vector<double> values, double p);
