// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/match_statistics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double z95 = 1.959964;

double eloOfScore(double score) { return -400.0 * std::log10(1.0 / score - 1.0); }

} // namespace

EloEstimate eloDifference(std::uint32_t wins, std::uint32_t losses, std::uint32_t draws)
{
    const double n = static_cast<double>(wins) + losses + draws;
    if (n == 0) return {0, 0, 0};
    const double margin = 0.5 / n;
    const double raw = (wins + 0.5 * draws) / n;
    const double score = std::clamp(raw, margin, 1.0 - margin);
    double variance = (wins * std::pow(1.0 - raw, 2) + draws * std::pow(0.5 - raw, 2) + losses * std::pow(raw, 2)) / n;
    if (variance == 0) variance = score * (1.0 - score);
    const double error = std::sqrt(variance / n);
    const double low = std::clamp(score - z95 * error, margin, 1.0 - margin);
    const double high = std::clamp(score + z95 * error, margin, 1.0 - margin);
    return {eloOfScore(score), eloOfScore(low), eloOfScore(high)};
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
