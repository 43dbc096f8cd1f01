// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/transposition_table.h"

namespace {

// value: bits 0..31, depth: 32..39, bound: 40..41, best row: 42..50.
std::uint64_t pack(const TranspositionTable::Entry& e)
{
    return static_cast<std::uint32_t>(e.value) | static_cast<std::uint64_t>(e.depth & 0xff) << 32 |
           static_cast<std::uint64_t>(e.bound) << 40 | static_cast<std::uint64_t>(e.bestRow & 0x1ff) << 42;
}

TranspositionTable::Entry unpack(std::uint64_t data)
{
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(data)), static_cast<std::int32_t>(data >> 32 & 0xff),
            static_cast<TranspositionTable::Bound>(data >> 40 & 0x3), static_cast<std::int32_t>(data >> 42 & 0x1ff)};
}

} // namespace

TranspositionTable::TranspositionTable(unsigned log2Slots)
    : mask((std::uint64_t{1} << log2Slots) - 1), slots(std::make_unique<Slot[]>(mask + 1))
{
}

std::optional<TranspositionTable::Entry> TranspositionTable::probe(std::uint64_t hash) const
{
    const Slot& slot = slots[hash & mask];
    const std::uint64_t data = slot.data.load(std::memory_order_relaxed);
    if ((slot.check.load(std::memory_order_relaxed) ^ data) != hash || data == 0) return std::nullopt;
    return unpack(data);
}

void TranspositionTable::store(std::uint64_t hash, const Entry& entry)
{
    Slot& slot = slots[hash & mask];
    const std::uint64_t data = pack(entry);
    slot.data.store(data, std::memory_order_relaxed);
    slot.check.store(hash ^ data, std::memory_order_relaxed);
}
