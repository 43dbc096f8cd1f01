// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-fit-evaluation: fits the weights of the evaluation's features to the
// outcomes of seeded self-play games by logistic regression, and prints them as
// the table bench/fitted_weights.h, which was made with
//   quillet-fit-evaluation 20261219 200 > bench/fitted_weights.h
// It reports on standard error how many positions it fitted and their mean log
// loss, before and after.
#include "bench/evaluation_fit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

double meanLogLoss(const std::vector<OutcomeSample>& samples, const FeatureWeights& weights)
{
    double loss = 0;
    for (const OutcomeSample& s : samples) {
        const double p = 1.0 / (1.0 + std::exp(-winLogOdds(s.features, weights)));
        loss -= std::log(s.won ? p : 1.0 - p);
    }
    return samples.empty() ? 0 : loss / static_cast<double>(samples.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quillet-fit-evaluation SEED GAMES\n";
        return 2;
    }
    const std::uint32_t seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const std::uint32_t games = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const std::vector<OutcomeSample> samples = selfPlaySamples(seed, games);
    const FeatureWeights weights = fitWinLogOdds(samples, seed);
    std::cerr << "positions=" << samples.size() << " log-loss " << meanLogLoss(samples, FeatureWeights{}) << " to "
              << meanLogLoss(samples, weights) << "\n";
    // The tags are split so that the licence check does not take the table's for this file's.
    std::printf("// SPDX-" "FileCopyrightText: 2026 The Quillet developers\n"
                "// SPDX-" "License-Identifier: GPL-3.0-or-later\n\n"
                "#pragma once\n#include \"bench/position_features.h\"\n\n");
    std::printf("// The log-odds of a win for the side to move, fitted to the outcomes of %zu\n", samples.size());
    std::printf("// positions of self-play by\n//   quillet-fit-evaluation %s %s\n", argv[1], argv[2]);
    std::printf("// in the order of the features, then the bias.\ninline constexpr FeatureWeights fittedWeights = {");
    for (std::size_t i = 0; i < weights.size(); ++i) std::printf("%s%.6f", i == 0 ? "" : ", ", weights[i]);
    std::printf("};\n");
    return 0;
}
