// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/fast_search.h"
#include "ai/move_search.h"

#include <cstdint>
#include <vector>

class Field;

// Alternative draw mod (number of alternatives); there must be at least one.
RootAlternative pickAlternative(const RootSearch& search, std::uint32_t draw);

struct TurnChoice {
    RootSearch search;
    RootAlternative chosen{0, 0};   // meaningless when search.stopped
};

// The root search and the alternative that the given draw picks.
TurnChoice chooseTurnFor(Field& field, const std::vector<std::int32_t>& candidates, std::uint32_t draw,
                         const CandidateSearch& search = fastSearchCandidates, const SearchControl& control = {});

// The root search and the alternative drawn with this thread's generator among the
// best candidates (the chosen one is meaningless after a stop).
TurnChoice chooseTurn(Field& field, const std::vector<std::int32_t>& candidates,
                      const CandidateSearch& search = fastSearchCandidates, const SearchControl& control = {});
