// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/kick_reach.h"

bool kicksCanScore(const SearchBoard& board, std::int32_t goalSide)
{
    SearchBoard copy = board;
    return KickChains(copy, goalSide).scores([](const SearchBoard&) { return false; });
}
