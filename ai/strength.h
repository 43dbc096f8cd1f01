// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

// The computer player's levels. Classic is the fast search, which chooses exactly
// as the plain minimax; the others are measured against it by matches.
enum class Strength { Beginner, Classic, Strong, Master, Grandmaster };

constexpr std::array<Strength, 5> allStrengths = {Strength::Beginner, Strength::Classic, Strength::Strong,
                                                  Strength::Master, Strength::Grandmaster};

// The deep search of Strong goes this many turns deep; Master and Grandmaster
// deepen within the budget per turn on up to masterThreads threads.
constexpr std::int32_t strongDepth = 4;
constexpr std::chrono::milliseconds masterBudget{1000};
constexpr std::int32_t masterMaxDepth = 24;
constexpr std::size_t masterThreads = 2;

// "beginner", "classic", "strong", "master", "grandmaster".
std::string_view strengthName(Strength strength);
std::optional<Strength> strengthNamed(std::string_view name);

// The threads a level searches on in the game: Beginner one, Classic and Strong
// fastSearchThreads(), Master and Grandmaster up to masterThreads.
std::size_t gameThreads(Strength strength);

// The root search of a level on this many threads; 0: as in the game (gameThreads).
// budget: the time a turn of the levels that have one; 0: theirs.
CandidateSearch searchAt(Strength strength, std::size_t threads = 0, std::chrono::milliseconds budget = {});
