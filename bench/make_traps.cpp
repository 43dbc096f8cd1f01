// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-make-traps: plays games of Master against itself, as a match does (each
// from four random turns seeded by SEED + game), and prints the traps it fell into:
// each position of a lost game in which the loser chose a turn that lost at once
// while a safe one existed, as the loser saw it, in the position format of
// quillet-bench. bench/traps.txt was made with
//   quillet-make-traps 20261219 120 5
#include "ai/computer_answer.h"
#include "ai/strength.h"
#include "ai/turn_choice.h"
#include "bench/match.h"
#include "bench/traps.h"
#include "bench/two_sides.h"
#include "game/legal_turns.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Turn {
    int side;
    std::string line;
    std::int32_t row;
};

struct Game {
    std::int32_t winner = -1;
    std::vector<Turn> turns;
};

Game playGame(std::uint32_t seed, const CandidateSearch& search)
{
    std::mt19937 random(seed);
    SideView sides[2];
    sides[0].start(false);
    sides[1].start(true);
    Game game;
    const GameEnd end = playOut(sides, 0, [&](SideView& mover, std::size_t turn) {
        if (turn < openingTurns) return randomTurn(mover.field, random);
        const std::vector<std::int32_t> candidates = listLegalTurns(mover.field);
        if (candidates.empty()) return blockedAnswer();
        const TurnChoice choice = chooseTurnFor(mover.field, candidates, random() % 32768, search);
        game.turns.push_back({&mover == &sides[0] ? 0 : 1, mover.line, choice.chosen.row});
        return answerForTurn(mover.field, choice.chosen);
    });
    if (!end.refused) game.winner = end.winner;
    return game;
}

// The loser's turns that lost at once where it need not have.
std::vector<std::string> trapsOf(const Game& game)
{
    std::vector<std::string> traps;
    if (game.winner < 0) return traps;
    Field field;
    for (const Turn& turn : game.turns) {
        if (turn.side == game.winner) continue;
        replayPosition(field, {0, turn.line});
        if (losesAtOnce(field, turn.row) && !safeTurns(field).empty()) traps.push_back(turn.line);
    }
    return traps;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: quillet-make-traps SEED GAMES PARALLEL\n";
        return 2;
    }
    const std::uint32_t seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const std::uint32_t games = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const std::uint32_t parallel = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    const CandidateSearch master = searchAt(Strength::Master, masterThreads);
    std::vector<std::vector<std::string>> traps(games);
    std::atomic<std::uint32_t> next{0};
    auto player = [&] {
        for (std::uint32_t g; (g = next++) < games;) traps[g] = trapsOf(playGame(seed + g, master));
    };
    std::vector<std::thread> players;
    for (std::uint32_t p = 0; p < parallel; ++p) players.emplace_back(player);
    for (std::thread& t : players) t.join();
    for (std::uint32_t g = 0; g < games; ++g)
        for (const std::string& line : traps[g]) std::cout << "# game " << g + 1 << "\n" << line << "\n";
    return 0;
}
