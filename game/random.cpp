// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/random.h"

#include "game/environment.h"

#include <ctime>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

thread_local std::uint32_t state = 1;

} // namespace

void seedRandom(std::uint32_t seed) { state = seed; }

// The linear congruential generator that the C standard gives as its example of
// rand(): unsigned 32-bit arithmetic, bits 16..30 of the state.
std::int32_t drawRandom()
{
    state = state * 1103515245u + 12345u;
    return static_cast<std::int32_t>((state / 65536u) % 32768u);
}

std::uint32_t clockSeed()
{
    const auto thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    return static_cast<std::uint32_t>(std::time(nullptr)) + static_cast<std::uint32_t>(getpid()) +
           static_cast<std::uint32_t>(thread);
}

std::optional<std::uint32_t> seedFromEnvironment()
{
    const std::optional<std::uint64_t> value = numberFromEnvironment("QUILLET_SEED", UINT32_MAX);
    if (!value) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::uint32_t replayableSeed() { return seedFromEnvironment().value_or(clockSeed()); }
