// quillet-make-suite: plays computer games and prints every position in which a
// side is to move, in the position format of quillet-bench, as seen by the side
// to move. The user's side plays the computer's choice, except for a share of
// random turns, so that the games wander as games against a person do. Fixed
// seeds make the output reproducible; bench/suite.txt was made with
//   quillet-make-suite 20261218 16
#include "ai/computer_answer.h"
#include "ai/turn_choice.h"
#include "ai/penalty_search.h"
#include "bench/positions.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int randomTurnsInTen = 3;
constexpr std::uint32_t maxMoves = 400;

// One side's view of the game: its own Field, on which it is the computer.
struct View {
    Field field;
    std::string line;

    void start(bool localFirst)
    {
        field.newGame(localFirst);
        field.stopRequested = false;
        line = localFirst ? 'L' : 'C';
    }

    void replay(const Answer& moves)
    {
        for (Direction d : moves.steps) {
            field.step(field.x + dxOf(d), field.y + dyOf(d));
            appendStep(line, d);
        }
        for (const Kick& k : moves.penalty) {
            field.penaltyKick(field.x + k.length * dxOf(k.direction), field.y + k.length * dyOf(k.direction));
            appendKick(line, k);
        }
    }
};

Answer computerAnswer(Field& field, std::mt19937& random)
{
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    const TurnChoice choice = chooseTurnFor(field, candidates, random() % 32768);
    return answerForTurn(field, choice.chosen.row, choice.chosen.replies == 0);
}

Answer randomTurn(Field& field, std::mt19937& random)
{
    Answer answer;
    const std::vector<std::int32_t> legal = listLegalTurns(field);
    if (legal.empty()) return blockedAnswer();
    for (Direction d : turnPatterns().rows[legal[random() % legal.size()]]) {
        answer.steps.push_back(d);
        field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
        if (field.ballInGoal()) break;
    }
    for (std::size_t i = 0; i < answer.steps.size(); ++i) field.undo(false);
    return answer;
}

Answer plannedKicks(Field& field)
{
    Answer kicks;
    std::int32_t value = 0;
    std::vector<KickRecord> chain;
    searchPenaltyKicks(field, value, chain);
    for (const KickRecord& r : chain) kicks.penalty.push_back({r.direction, r.length});
    return kicks;
}

// Moves made by one view reach the other mirrored.
void replayOnBoth(View& mover, View& other, Answer moves)
{
    mover.replay(moves);
    moves.mirror();
    other.replay(moves);
}

std::vector<std::string> playGame(std::uint32_t seed, bool userFirst)
{
    std::mt19937 random(seed);
    View computer, user;
    computer.start(userFirst);
    user.start(!userFirst);
    std::vector<std::string> positions;
    View* toMove = userFirst ? &user : &computer;
    while (!computer.field.ballInGoal() && computer.field.movesMade() < maxMoves) {
        View& other = toMove == &computer ? user : computer;
        positions.push_back(toMove->line);
        const bool playsRandomly = toMove == &user && static_cast<int>(random() % 10) < randomTurnsInTen;
        const Answer answer = playsRandomly ? randomTurn(toMove->field, random) : computerAnswer(toMove->field, random);
        if (answer.doPen) {
            // The blocked side stays to move once the other has kicked.
            const Answer kicks = plannedKicks(other.field);
            if (kicks.penalty.empty()) break;
            replayOnBoth(other, *toMove, kicks);
            continue;
        }
        replayOnBoth(*toMove, other, answer);
        toMove = &other;
    }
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
