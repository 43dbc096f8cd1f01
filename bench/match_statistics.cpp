// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/match_statistics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double z95 = 1.959964;

double eloOfScore(double score) { return -400.0 * std::log10(1.0 / score - 1.0); }

// The Elo difference of a mean score and its interval of 1.96 standard errors,
// each kept half a game inside 0 and 1.
EloEstimate eloAround(double raw, double error, double games)
{
    const double margin = 0.5 / games;
    const double score = std::clamp(raw, margin, 1.0 - margin);
    const double low = std::clamp(score - z95 * error, margin, 1.0 - margin);
    const double high = std::clamp(score + z95 * error, margin, 1.0 - margin);
    return {eloOfScore(score), eloOfScore(low), eloOfScore(high)};
}

} // namespace

EloEstimate eloDifference(std::uint32_t wins, std::uint32_t losses, std::uint32_t draws)
{
    const double n = static_cast<double>(wins) + losses + draws;
    if (n == 0) return {0, 0, 0};
    const double raw = (wins + 0.5 * draws) / n;
    double variance = (wins * std::pow(1.0 - raw, 2) + draws * std::pow(0.5 - raw, 2) + losses * std::pow(raw, 2)) / n;
    if (variance == 0) {
        const double score = std::clamp(raw, 0.5 / n, 1.0 - 0.5 / n);
        variance = score * (1.0 - score);
    }
    return eloAround(raw, std::sqrt(variance / n), n);
}

EloEstimate eloOverPairs(const std::vector<double>& pairScores)
{
    const double n = static_cast<double>(pairScores.size());
    if (n == 0) return {0, 0, 0};
    double sum = 0;
    for (double s : pairScores) sum += s;
    const double raw = sum / n;
    double variance = 0;
    for (double s : pairScores) variance += (s - raw) * (s - raw);
    variance /= n;
    if (variance == 0) {
        // A sweep, or every pair alike: the spread of a score so close to the
        // end, as for single games.
        const double score = std::clamp(raw, 0.25 / n, 1.0 - 0.25 / n);
        variance = score * (1.0 - score) / 2;
    }
    return eloAround(raw, std::sqrt(variance / n), 2 * n);
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
