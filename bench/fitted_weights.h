// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "bench/position_features.h"

// The log-odds of a win for the side to move, fitted to the outcomes of 5936
// positions of self-play by
//   quillet-fit-evaluation 20261219 200
// in the order of the features, then the bias.
inline constexpr FeatureWeights fittedWeights = {0.182384, -0.472055, 0.518491, 0.050363, -0.249307, 0.137636, -0.103300};
