// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>

// The program's pseudo-random generator: one per thread, so that the computer
// player's thread and the window thread never share or disturb each other's
// sequence. Draws lie in 0..randomMax; the partner protocol sends them on the wire
// in that range. A thread that never seeds starts from seed 1.
constexpr std::int32_t randomMax = 32767;

void seedRandom(std::uint32_t seed);
std::int32_t drawRandom();

// A seed that differs from run to run and from thread to thread: the clock, the
// process and the thread.
std::uint32_t clockSeed();

// The seed of the game's own choices (who begins, the computer's draw among equal
// turns): QUILLET_SEED when it holds a decimal number below 2^32, so that a game, a
// test or a fuzz input can be played again exactly; the clock's otherwise.
std::uint32_t replayableSeed();
std::optional<std::uint32_t> seedFromEnvironment();
