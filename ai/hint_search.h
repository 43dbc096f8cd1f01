// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/strength.h"
#include "game/answer.h"

#include <optional>

class Field;

// The level a hint is worked out at: the one chosen, but never below Classic.
Strength hintStrength(Strength chosen);

// The hint for the user's side: what the computer would play for that side,
// worked out on mirrored, the user's position as the other side sees it
// (Field::copyMirroredPositionFrom), which is where the computer plays. A turn,
// its kicks included, or the kick when kickDue; in the middle of a turn, the
// rest of the best turn that begins with the steps made. The answer is in the
// user's view; none when the user's side cannot move at all, or after a stop.
// Leaves mirrored at the start of the turn in hand.
std::optional<Answer> workOutHint(Field& mirrored, bool kickDue, const CandidateSearch& search,
                                  const SearchControl& control);
