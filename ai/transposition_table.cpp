// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/transposition_table.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Keeps search results in a table of 2^log2Slots slots that threads read and write without a lock,
// each entry packed into one 64-bit word beside a check word. Numbered generations make old
// entries invisible without clearing them, which lets LentTable hand a used table from the pool to
// the next borrower cheaply.
constexpr unsigned generationBits = 8;
constexpr std::uint64_t generationMask = (std::uint64_t{1} << generationBits) - 1;

// value: bits 0..31, depth: 32..39, bound: 40..41, best row: 42..50, generation
// (never 0, so that no stored entry is all zeros): 51..58.
std::uint64_t pack(const TranspositionTable::Entry& e, std::uint64_t generation)
{
    // The cast to 32 unsigned bits keeps the sign of a negative value out of the depth field.
    // Depths beyond 0..255 and rows beyond 0..511 would wrap.
    return static_cast<std::uint32_t>(e.value) | static_cast<std::uint64_t>(e.depth & 0xff) << 32 |
           static_cast<std::uint64_t>(e.bound) << 40 | static_cast<std::uint64_t>(e.bestRow & 0x1ff) << 42 |
           generation << 51;
}

TranspositionTable::Entry unpack(std::uint64_t data)
{
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(data)), static_cast<std::int32_t>(data >> 32 & 0xff),
            static_cast<TranspositionTable::Bound>(data >> 40 & 0x3), static_cast<std::int32_t>(data >> 42 & 0x1ff)};
}

std::mutex poolLock;
std::vector<std::unique_ptr<TranspositionTable>>& pool()
{
    static std::vector<std::unique_ptr<TranspositionTable>> tables;
    return tables;
}

} // namespace

TranspositionTable::TranspositionTable(unsigned log2Slots)
    : log2Slots_(log2Slots), mask((std::uint64_t{1} << log2Slots) - 1), slots(std::make_unique<Slot[]>(mask + 1))
{
}

void TranspositionTable::newGeneration()
{
    if (++generation <= generationMask) return;
    // Only once in so many generations are the slots really cleared, so that an
    // entry of a generation long past never comes back under the same number.
    for (std::uint64_t i = 0; i <= mask; ++i) {
        slots[i].check.store(0, std::memory_order_relaxed);
        slots[i].data.store(0, std::memory_order_relaxed);
    }
    generation = 1;
}

std::optional<TranspositionTable::Entry> TranspositionTable::probe(std::uint64_t hash) const
{
    const Slot& slot = slots[hash & mask];
    const std::uint64_t data = slot.data.load(std::memory_order_relaxed);
    // A cleared slot would pass the check for hash 0, but its generation 0 never matches.
    if ((slot.check.load(std::memory_order_relaxed) ^ data) != hash || (data >> 51 & generationMask) != generation)
        return std::nullopt;
    return unpack(data);
}

void TranspositionTable::store(std::uint64_t hash, const Entry& entry)
{
    Slot& slot = slots[hash & mask];
    const std::uint64_t data = pack(entry, generation);
    // A new entry replaces whatever the slot held. If two threads' stores mix, the check no longer
    // gives either hash with the other's data, and probe reports a miss.
    slot.data.store(data, std::memory_order_relaxed);
    slot.check.store(hash ^ data, std::memory_order_relaxed);
}

LentTable::LentTable(unsigned log2Slots)
{
    {
        const std::lock_guard lock(poolLock);
        auto& tables = pool();
        const auto fits = std::find_if(tables.begin(), tables.end(),
                                       [log2Slots](const auto& t) { return t->log2Slots() == log2Slots; });
        if (fits != tables.end()) {
            // The move leaves a null pointer in the pool, so it is erased under the same lock,
            // before another search could dereference it.
            table = std::move(*fits);
            tables.erase(fits);
        }
    }
    // Done outside the lock, as clearing or allocating a large table would hold up other
    // borrowers.
    if (table) table->newGeneration();
    else table = std::make_unique<TranspositionTable>(log2Slots);
}

LentTable::~LentTable()
{
    const std::lock_guard lock(poolLock);
    pool().push_back(std::move(table));
}
