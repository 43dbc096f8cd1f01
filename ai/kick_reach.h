// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/search_board.h"

#include <cstdint>

// Whether the side that kicks against a blocked side can score with its chain of
// penalty kicks from the board's position: kicks fly over everything, one that
// lands on an entered point is taken again, one that lands on a fresh point hands
// the turn back unless the blocked side still cannot move. goalSide (as goalSideOf) is the goal the kicker attacks. Chains
// are followed as the computer's own kick search follows them, up to
// maxKickChain kicks.
bool kicksCanScore(const SearchBoard& board, std::int32_t goalSide);
