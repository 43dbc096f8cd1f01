// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"

#include <optional>
#include <string>

class Field;

// Whether an answer of the other copy can be replayed as a whole on this Field,
// where the opponent is to move: what is wrong with it, or nothing. It must be
// a whole turn of three steps that the rules accept, fewer only when a step
// reaches a goal; kicks only while the user's side is blocked, each onto a
// target the rules accept, repeated exactly as long as a kick lands on an
// entered point, and no side left blocked without its kicks; doPen only when
// the opponent truly has no turn; status 0. The Field is only read.
std::optional<std::string> findAnswerFault(const Field& field, const Answer& answer);

// The same for self-play's answer to a doPen of the other copy: the kicks of the
// side that is not blocked, with no steps before them, or doPen again when that
// side cannot kick either.
std::optional<std::string> findKicksAnswerFault(const Field& field, const Answer& answer);

// The empty answer with which a copy replies to the goal that ended a game.
bool isGoalReply(const Answer& answer);
