// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

// What a search learnt about a position, found again by its hash: the value, how
// deep it was searched, what kind of bound the value is, and the best turn, which
// the next, deeper search tries first. Searches on several threads share one table
// without a lock: an entry is stored as its data and its data xor the hash, so a
// slot half written by another thread simply does not match.
class TranspositionTable {
public:
    enum class Bound : std::uint8_t { exact, lower, upper };
    static constexpr std::int32_t noRow = 511;

    struct Entry {
        std::int32_t value;
        std::int32_t depth;   // turns searched below the position
        Bound bound;
        std::int32_t bestRow; // noRow when none is known
    };

    explicit TranspositionTable(unsigned log2Slots);

    std::optional<Entry> probe(std::uint64_t hash) const;
    void store(std::uint64_t hash, const Entry& entry);

private:
    struct Slot {
        std::atomic<std::uint64_t> check{0};
        std::atomic<std::uint64_t> data{0};
    };
    std::uint64_t mask;
    std::unique_ptr<Slot[]> slots;
};
