// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/turn_choice.h"

#include "game/random.h"

#include <stdexcept>

RootAlternative pickAlternative(const RootSearch& search, std::uint32_t draw)
{
    if (search.alternatives.empty()) throw std::logic_error("no alternative to draw from");
    return search.alternatives[draw % search.alternatives.size()];
}

TurnChoice chooseTurnFor(Field& field, const std::vector<std::int32_t>& candidates, std::uint32_t draw,
                         const CandidateSearch& search, const SearchControl& control)
{
    TurnChoice choice{search(field, candidates, control)};
    if (!choice.search.stopped) choice.chosen = pickAlternative(choice.search, draw);
    return choice;
}

TurnChoice chooseTurn(Field& field, const std::vector<std::int32_t>& candidates, const CandidateSearch& search,
                      const SearchControl& control)
{
    // The search draws nothing, so drawing first gives the number a draw after it would.
    return chooseTurnFor(field, candidates, static_cast<std::uint32_t>(drawRandom()), search, control);
}
