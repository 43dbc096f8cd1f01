// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"
#include "game/answer.h"

#include <cstdint>
#include <vector>

class Field;

// The answer of a computer that has no legal turn: the user's side is to kick.
Answer blockedAnswer();

// The computer's penalty kicks from the ball, planned by the kick search and taken
// back again: empty when no chain of kicks exists or a stop was requested.
std::vector<Kick> planKicks(Field& field);

// The answer for the chosen alternative: its row's steps up to and including one
// that enters a goal, then, when the user's side is left without a legal turn (no
// replies) and no goal was reached, the kicks the search chose or else the planned
// ones. Works on the Field and leaves it as it was. After a stop request the kicks
// are unplanned and the caller must drop the answer.
Answer answerForTurn(Field& field, const RootAlternative& chosen);
