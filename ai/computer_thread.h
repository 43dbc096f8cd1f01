// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/turn_choice.h"
#include "game/answer.h"

#include <optional>

class Field;

// Starts the thread that works out the computer's answer on field and hands it to
// field.onAnswer. Refuses (false, and no answer will follow) while the previous
// thread is still searching; a previous thread that has already handed its answer
// over is waited for, since all it has left is the end of the handler. Call it on
// the thread that owns the Field; Field::stopComputerThread stops the thread.
// search is the root search the thread uses.
bool startComputerTurn(Field& field, CandidateSearch search = fastSearchCandidates);

// Starts the thread that plans only the computer's penalty kicks, for a side to
// move that is blocked (in self-play: the other copy's computer has no legal
// turn), and hands field.onAnswer the kicks, or the blocked answer when no chain
// of kicks exists. Refuses as startComputerTurn does.
bool startComputerKicks(Field& field);

// What the turn's thread works out on field for its side to move: the blocked
// answer when that side has no legal turn, none after a stop request. Leaves the
// Field as it found it.
std::optional<Answer> workOutComputerAnswer(Field& field, CandidateSearch search = fastSearchCandidates);
