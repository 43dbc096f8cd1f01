// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"
#include "bench/positions.h"

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

class Field;

// The positions on which the fast search is held to the plain one: the whole
// bench suite and every sixth position of 40 seeded random games.
const std::vector<PositionLine>& comparedPositions();

// What the plain search finds in one position, as the fast one must find it too.
struct PlainResult {
    std::int32_t best = 0;
    std::int32_t depth = 0;
    std::vector<RootAlternative> alternatives;
    friend bool operator==(const PlainResult&, const PlainResult&) = default;
};
// The best value, the depth searched, and the alternatives as row:replies.
std::ostream& operator<<(std::ostream& out, const PlainResult& result);

// The plain search on the position of line, or nothing when its side to move is
// blocked (there is no turn to choose).
std::optional<PlainResult> searchPlainly(Field& field, const PositionLine& line);

// The plain search's results are recorded once, keyed by a hash of each
// position's text, since the plain search takes minutes over the whole set.
std::uint64_t positionKey(const PositionLine& line);
using PlainRecord = std::map<std::uint64_t, PlainResult>;
void writePlainRecord(std::ostream& out, const PlainRecord& record);
// Throws std::runtime_error naming the line that cannot be read.
PlainRecord readPlainRecord(std::istream& in);
