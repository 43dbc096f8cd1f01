// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/strength.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct MatchSettings {
    Strength first = Strength::Classic;
    Strength second = Strength::Classic;
    std::uint32_t games = 0;
    std::uint32_t seed = 1;
    std::size_t threads = 1;   // each level's search threads; 0: as in the game
    std::uint32_t parallelGames = 1;
    // The timed levels' time a turn, of the first level and of the second; 0: their own.
    std::array<std::chrono::milliseconds, 2> budgets{};
};

// The budgets of --budget: "MS" gives both levels the same, "A:B" each its own;
// nothing for anything else.
std::optional<std::array<std::chrono::milliseconds, 2>> budgetsOf(std::string_view text);

// Random turns each game opens with, before the levels play.
constexpr std::size_t openingTurns = 4;

struct PlayedGame {
    std::int32_t winner = -1;   // 0: the first level, 1: the second, -1: no goal
    bool refused = false;       // a level's move was refused by the rules
    bool firstKickedOff = true;
    std::size_t turns = 0;
    std::uint32_t moves = 0;      // as the Field counts them: a kick counts its points
    bool atTurnLimit = false;   // a draw by the safety limit, maxGameTurns
    std::array<std::vector<double>, 2> turnMs;   // each level's time per turn
};

// Game number game of the match, the levels' searches given in settings' order.
PlayedGame playMatchGame(const MatchSettings& settings, const std::array<CandidateSearch, 2>& searches,
                         std::uint32_t game);

// Plays the match: game 2k and 2k + 1 share the opening seeded by seed + k, with
// the sides swapped, so that each level kicks off once from it. Writes a line per
// game to log as the games end, and returns the summary: wins, losses and draws
// and the time per turn of each level, the games that went past longGameMoves
// moves and those the safety limit ended, the Elo difference of the first level over
// the second with its 95% interval over the pairs of games, and last the line
//   match <a>-<b> games=<n> wins=<w> losses=<l> draws=<d> elo=<e> low=<lo> high=<hi> p99ms=<a's>,<b's>
std::string runMatch(const MatchSettings& settings, std::ostream& log);
