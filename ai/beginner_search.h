// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"

#include <cstdint>
#include <vector>

class Field;

// The weakest level: it looks one turn ahead only. Each candidate is worth the
// score after it, and freedomBonus more when the user's side is then left with no
// legal turn. The alternatives are the better half of the candidates, best first
// (equal ones in candidate order), but never one that is worth a goal less than
// the best: it takes a goal it can reach and never scores against itself when it
// need not. searchDepth becomes 1; a stop before the search stops it.
RootSearch beginnerCandidates(Field& field, const std::vector<std::int32_t>& candidates,
                              const SearchControl& control = {});
