// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Google Benchmark of the legal-turn listing and of the computer's choice on a
// fixed sample of the bench suite.
#include "ai/turn_choice.h"
#include "bench/builtin_suite.h"
#include "bench/positions.h"
#include "game/field.h"
#include "game/legal_turns.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

namespace {

// Times two things on a thinned sample of the built-in positions: listing the legal turns of the
// whole sample, and the computer's choice at one sampled position at a time. Both build their
// fields before the timed loop, so replaying the moves is not measured. The choice benchmark is
// registered at run time, because its arguments are the indices of the sample, whose size is known
// only once the suite has been read.
constexpr std::size_t sampleEvery = 25;

const std::vector<PositionLine>& samplePositions()
{
    // Read once, on the first call. A suite of 60 positions would give those at indices 0, 25 and
    // 50.
    static const std::vector<PositionLine> sample = [] {
        std::istringstream suite(builtinSuite);
        std::vector<PositionLine> all = readPositionLines(suite), picked;
        for (std::size_t i = 0; i < all.size(); i += sampleEvery) picked.push_back(all[i]);
        return picked;
    }();
    return sample;
}

std::unique_ptr<Field> fieldAt(std::size_t sampleIndex)
{
    auto field = std::make_unique<Field>();
    replayPosition(*field, samplePositions()[sampleIndex]);
    return field;
}

void listLegalTurnsOfTheSample(benchmark::State& state)
{
    std::vector<std::unique_ptr<Field>> fields;
    for (std::size_t i = 0; i < samplePositions().size(); ++i) fields.push_back(fieldAt(i));
    for (auto _ : state)
        for (const auto& field : fields) benchmark::DoNotOptimize(listLegalTurns(*field));
    // One iteration lists the turns of every field, so the reported rate is per position, not per
    // pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fields.size()));
}
BENCHMARK(listLegalTurnsOfTheSample);

void chooseTurnAt(benchmark::State& state)
{
    const auto field = fieldAt(static_cast<std::size_t>(state.range(0)));
    // Listed outside the timed loop, so that only the choice is measured.
    const std::vector<std::int32_t> candidates = listLegalTurns(*field);
    if (candidates.empty()) {
        state.SkipWithError("the computer has no legal turn here");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(chooseTurnFor(*field, candidates, 0));
}

void registerChooseTurn()
{
    auto* bench = benchmark::RegisterBenchmark("chooseTurn", chooseTurnAt)->Unit(benchmark::kMillisecond);
    for (std::size_t i = 0; i < samplePositions().size(); ++i) bench->Arg(static_cast<std::int64_t>(i));
}

} // namespace

int main(int argc, char** argv)
{
    registerChooseTurn();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
