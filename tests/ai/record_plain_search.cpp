// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the plain search's results on every compared position, for
// tests/ai/plain_search_record.txt; run it again whenever the plain search or
// the compared positions change:
//   build/tests/ai/quillet-record-plain-search > tests/ai/plain_search_record.txt
#include "tests/ai/compared_positions.h"

#include "game/field.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <thread>

int main()
{
    const std::vector<PositionLine>& positions = comparedPositions();
    std::vector<std::optional<PlainResult>> results(positions.size());
    // The plain search takes minutes over the whole set: the positions are shared
    // out among the processors, each with a Field of its own.
    const std::size_t workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads;
    for (std::size_t w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            Field field;
            for (std::size_t i = w; i < positions.size(); i += workers) results[i] = searchPlainly(field, positions[i]);
        });
    threads.clear();
    PlainRecord record;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (results[i]) record[positionKey(positions[i])] = *results[i];
    writePlainRecord(std::cout, record);
    return std::cout ? 0 : 1;
}
