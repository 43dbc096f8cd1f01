#include "game/random.h"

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
