// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "bench/position_features.h"

#include <cstdint>
#include <vector>

// The fit of the evaluation's weights to game outcomes.

// A position as the side to move saw it, and whether that side won the game.
struct OutcomeSample {
    Features features;
    bool won;
};

// The positions of seeded self-play games of Classic, a share of the turns
// random so that the games wander, from the games that ended with a goal.
std::vector<OutcomeSample> selfPlaySamples(std::uint32_t seed, std::uint32_t games);

// Logistic regression by stochastic gradient descent, the samples visited in an
// order drawn from seed: the same samples and seed give the same weights.
FeatureWeights fitWinLogOdds(const std::vector<OutcomeSample>& samples, std::uint32_t seed);
