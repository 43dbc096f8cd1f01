// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/search_control.h"
#include "game/direction.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class Field;

// The computer's choice of a whole turn: a minimax over turns (rows of the turn
// pattern table) on the game's Field, made and unmade in place. The computer
// maximises the Field's score, the user's side minimises it.

constexpr std::int32_t minusInfinity = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t plusInfinity = std::numeric_limits<std::int32_t>::max();
// A line ends where the side to move has more than this many legal turns...
constexpr std::int32_t wideOpenTurns = 200;
// ...and is then worth this much to the side to move, as is leaving the other
// side with no legal turn at all.
constexpr std::int32_t freedomBonus = 500;
// With fewer root candidates than this the search looks four turns deep, else three.
constexpr std::size_t fewCandidates = 10;
// Only this many of the candidates that reach the best value can be drawn.
constexpr std::size_t maxAlternatives = 9;

// Performs the row's three steps with no legality checks.
void playPattern(Field& field, std::int32_t row);
// Takes back the last three history entries, never the start entry.
void takeBackPattern(Field& field);

// The minimax value of the line that begins with the computer playing row,
// field.searchDepth turns deep. replies becomes the number of legal turns the
// user's side has after row (or is left alone when the depth is 1).
std::int32_t searchTurn(Field& field, std::int32_t row, std::int32_t& replies);

struct RootAlternative {
    std::int32_t row;
    std::int32_t replies;   // legal turns the user's side has after row
    // After a row that leaves the user's side no turn: the kicks that follow, when
    // the search chose them; none: the kick search plans them.
    std::vector<DirectionAndLength> kicks = {};
    friend bool operator==(const RootAlternative&, const RootAlternative&) = default;
};

struct RootSearch {
    std::int32_t best = minusInfinity;
    // The turns the draw chooses among: for the minimax searches the first
    // maxAlternatives candidates, in candidate order, that reach best.
    std::vector<RootAlternative> alternatives;
    bool stopped = false;       // a stop was seen between two candidates
    std::uint64_t nodes = 0;    // turns played during the search
};

// Values every candidate (legal rows of the position, in table order) with the
// plain minimax and sets field.searchDepth. Looks at the stop token before each
// candidate; it has no helpers. This is the reference form of the search, which
// every faster one must match exactly.
RootSearch searchCandidates(Field& field, const std::vector<std::int32_t>& candidates,
                            const SearchControl& control = {});

// A root search: the candidates of the Field's position in, their best and
// alternatives out, stopped by the control's token, its helpers on the control's threads.
using CandidateSearch = std::function<RootSearch(Field& field, const std::vector<std::int32_t>& candidates,
                                                 const SearchControl& control)>;
