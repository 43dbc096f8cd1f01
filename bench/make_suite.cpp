// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-make-suite: plays computer games and prints every position in which a
// side is to move, in the position format of quillet-bench, as seen by the side
// to move. The user's side plays the computer's choice, except for a share of
// random turns, so that the games wander as games against a person do. Fixed
// seeds make the output reproducible; bench/suite.txt was made with
//   quillet-make-suite 20261218 16
#include "ai/computer_answer.h"
#include "ai/turn_choice.h"
#include "bench/two_sides.h"
#include "game/field.h"
#include "game/legal_turns.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int randomTurnsInTen = 3;

Answer computerAnswer(Field& field, std::mt19937& random)
{
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    const TurnChoice choice = chooseTurnFor(field, candidates, random() % 32768);
    return answerForTurn(field, choice.chosen);
}

std::vector<std::string> playGame(std::uint32_t seed, bool userFirst)
{
    std::mt19937 random(seed);
    // The computer is side 0, the user's side 1.
    SideView sides[2];
    sides[0].start(userFirst);
    sides[1].start(!userFirst);
    std::vector<std::string> positions;
    playOut(
        sides, userFirst ? 1 : 0,
        [&](SideView& mover, std::size_t) {
            const bool playsRandomly = &mover == &sides[1] && static_cast<int>(random() % 10) < randomTurnsInTen;
            return playsRandomly ? randomTurn(mover.field, random) : computerAnswer(mover.field, random);
        },
        [&positions](SideView& mover) { positions.push_back(mover.line); });
    return positions;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quillet-make-suite SEED GAMES\n";
        return 2;
    }
    const std::uint32_t seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const int games = std::atoi(argv[2]);
    std::vector<std::vector<std::string>> played(games);
    std::vector<std::thread> players;
    for (int g = 0; g < games; ++g)
        players.emplace_back([&played, seed, g] { played[g] = playGame(seed + g, g % 2 == 0); });
    for (std::thread& t : players) t.join();
    for (int g = 0; g < games; ++g) {
        std::cout << "# game " << g + 1 << "\n";
        for (const std::string& line : played[g]) std::cout << line << "\n";
    }
    return 0;
}
