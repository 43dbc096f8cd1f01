// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"
#include "game/answer.h"

#include <cstdint>
#include <optional>
#include <vector>

class Field;

// The answer of a computer that has no legal turn: the user's side is to kick.
Answer blockedAnswer();

// The computer's penalty kicks from the ball, planned by the kick search and taken
// back again: empty when no chain of kicks exists or stop is requested.
std::vector<Kick> planKicks(Field& field, const StopToken& stop = neverStopped());

// The answer for the chosen alternative: its row's steps up to and including one
// that enters a goal, then, when the user's side is left without a legal turn (no
// replies) and no goal was reached, the kicks the search chose or else the planned
// ones. Works on the Field and leaves it as it was. After a stop the kicks are
// unplanned and the caller must drop the answer.
Answer answerForTurn(Field& field, const RootAlternative& chosen, const StopToken& stop = neverStopped());

// The computer's answer for the side to move on field, chosen by search with this
// thread's generator: the blocked answer when that side has no legal turn, none
// after a stop. Leaves the Field as it found it.
std::optional<Answer> workOutComputerAnswer(Field& field, const CandidateSearch& search,
                                            const SearchControl& control = {});

// Only the kicks of the side to move, whose opponent is blocked: the planned kicks,
// the blocked answer when no chain of kicks exists, none after a stop.
std::optional<Answer> workOutKicks(Field& field, const StopToken& stop);
