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
//
// Each search begins a new generation: entries of earlier ones are not found, so
// the table need not be cleared slot by slot (16 MB) for every turn.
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

    // Forgets every entry stored so far.
    void newGeneration();

    std::optional<Entry> probe(std::uint64_t hash) const;
    void store(std::uint64_t hash, const Entry& entry);

    unsigned log2Slots() const { return log2Slots_; }

private:
    struct Slot {
        std::atomic<std::uint64_t> check{0};
        std::atomic<std::uint64_t> data{0};
    };
    unsigned log2Slots_;
    std::uint64_t mask;
    std::unique_ptr<Slot[]> slots;
    std::uint64_t generation = 1;
};

// A table for one search, emptied by a new generation: the tables that earlier
// searches gave back are lent again, so that searches at the same time (a match's
// games) each have their own and a table is allocated only once.
class LentTable {
public:
    explicit LentTable(unsigned log2Slots);
    ~LentTable();
    LentTable(const LentTable&) = delete;
    LentTable& operator=(const LentTable&) = delete;

    TranspositionTable& operator*() { return *table; }

private:
    std::unique_ptr<TranspositionTable> table;
};
