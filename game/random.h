#pragma once
#include <cstdint>

// The program's pseudo-random generator: one per thread, so that the computer
// player's thread and the window thread never share or disturb each other's
// sequence. Draws lie in 0..randomMax; the partner protocol sends them on the wire
// in that range. A thread that never seeds starts from seed 1.
constexpr std::int32_t randomMax = 32767;

void seedRandom(std::uint32_t seed);
std::int32_t drawRandom();
