// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/evaluation_fit.h"

#include "ai/computer_answer.h"
#include "ai/search_board.h"
#include "ai/turn_choice.h"
#include "bench/two_sides.h"
#include "game/legal_turns.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

// Games that the search plays against itself become labelled samples, and a logistic model of
// winning is fitted to them. selfPlaySamples gathers features while a game runs and labels them
// once its winner is known; fitWinLogOdds then works from those samples alone. Both draw from
// generators seeded by their arguments, not from shared state.
constexpr int randomTurnsInTen = 2;
constexpr int epochs = 40;
constexpr double learningRate = 0.05;
constexpr double weightDecay = 1e-5;

// The draw comes from the game's own generator, not the thread's as in chooseTurn, so the seed
// decides it.
Answer classicAnswer(Field& field, std::mt19937& random)
{
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    const TurnChoice choice = chooseTurnFor(field, candidates, random() % 32768);
    return answerForTurn(field, choice.chosen);
}

Features featuresOf(const Field& field)
{
    SearchBoard board(field);
    std::int32_t turns = 0;
    board.forEachLegalRow([&turns](std::int32_t, std::int32_t) { return ++turns <= wideOpenTurns; });
    return positionFeatures(board, 1, turns);
}

} // namespace

std::vector<OutcomeSample> selfPlaySamples(std::uint32_t seed, std::uint32_t games)
{
    std::vector<OutcomeSample> samples;
    for (std::uint32_t g = 0; g < games; ++g) {
        // One generator per game, seed 5 giving 5, 6, 7 and so on: a longer run begins with the
        // games of a shorter one.
        std::mt19937 random(seed + g);
        SideView sides[2];
        sides[0].start(false);
        sides[1].start(true);
        std::vector<std::pair<int, Features>> seen;
        const GameEnd end = playOut(
            sides, 0,
            [&](SideView& mover, std::size_t) {
                return static_cast<int>(random() % 10) < randomTurnsInTen ? randomTurn(mover.field, random)
                                                                          : classicAnswer(mover.field, random);
            },
            [&](SideView& mover) { seen.emplace_back(&mover == &sides[0] ? 0 : 1, featuresOf(mover.field)); });
        // Without a winner there is no label, so the whole game is dropped.
        if (end.refused || end.winner < 0) continue;
        for (const auto& [side, features] : seen) samples.push_back({features, side == end.winner});
    }
    return samples;
}

FeatureWeights fitWinLogOdds(const std::vector<OutcomeSample>& samples, std::uint32_t seed)
{
    FeatureWeights weights{};
    std::vector<std::size_t> order(samples.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(seed);
    for (int epoch = 0; epoch < epochs; ++epoch) {
        std::shuffle(order.begin(), order.end(), random);
        // The step shrinks from 0.05 in the first epoch to 0.05 / 40 = 0.00125 in the last.
        const double rate = learningRate / (1.0 + epoch);
        for (std::size_t i : order) {
            const OutcomeSample& s = samples[i];
            const double p = 1.0 / (1.0 + std::exp(-winLogOdds(s.features, weights)));
            // A won position predicted at 0.8 gives 0.2, a lost one -0.8.
            const double error = (s.won ? 1.0 : 0.0) - p;
            for (std::size_t f = 0; f < feature::count; ++f)
                weights[f] += rate * (error * s.features[f] - weightDecay * weights[f]);
            // The bias sits behind the features and is not decayed.
            weights[feature::count] += rate * error;
        }
    }
    return weights;
}
