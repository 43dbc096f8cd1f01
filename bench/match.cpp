// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/match.h"

#include "ai/computer_answer.h"
#include "ai/turn_choice.h"
#include "bench/match_statistics.h"
#include "bench/two_sides.h"
#include "game/legal_turns.h"

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Plays two levels against each other over many games and turns the results into a text summary.
// runMatch builds one search per level and lets its threads draw game numbers from a shared
// counter; each number goes through playMatchGame, whose callback answers playOut's requests for
// turns. Results land in one slot per game, so the threads share only the counter, the searches
// and the log, and the totals and Elo figures are worked out after the threads have joined. Two
// numberings run side by side: a side (0 kicks off) and a level (0 is settings.first), with
// levelOf leading from one to the other.
Answer levelAnswer(Field& field, const CandidateSearch& search, std::mt19937& random)
{
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    const TurnChoice choice = chooseTurnFor(field, candidates, random() % 32768, search);
    return answerForTurn(field, choice.chosen);
}

} // namespace

PlayedGame playMatchGame(const MatchSettings& settings, const std::array<CandidateSearch, 2>& searches,
                         std::uint32_t game)
{
    // Fields not set below keep their defaults, so a game without a winning side leaves winner at
    // -1.
    PlayedGame played;
    played.firstKickedOff = game % 2 == 0;
    // levelOf[side]: side 0 kicks off.
    const std::array<int, 2> levelOf = played.firstKickedOff ? std::array<int, 2>{0, 1} : std::array<int, 2>{1, 0};
    // Integer division gives both games of a pair one seed: with seed 10, games 6 and 7 both start
    // from 13. The same generator later supplies the levels' draws, so an extra draw anywhere
    // shifts every later one.
    std::mt19937 random(settings.seed + game / 2);
    SideView sides[2];
    sides[0].start(false);
    sides[1].start(true);
    const GameEnd end = playOut(sides, 0, [&](SideView& mover, std::size_t turn) {
        if (turn < openingTurns) return randomTurn(mover.field, random);
        // The side is told by the mover's address, which works because playOut hands back
        // references to the elements of sides. Copies would all count as side 1.
        const int level = levelOf[&mover == &sides[0] ? 0 : 1];
        // Only the levels' own turns are timed, not the random opening. The time covers listing
        // the legal turns and building the answer as well as the search.
        const auto start = std::chrono::steady_clock::now();
        Answer answer = levelAnswer(mover.field, searches[level], random);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        played.turnMs[level].push_back(took.count());
        return answer;
    });
    played.turns = end.turns;
    played.refused = end.refused;
    played.moves = end.moves;
    played.atTurnLimit = end.atTurnLimit;
    // end.winner is a side and played.winner a level: in game 3 levelOf is {1, 0}, so a win of
    // side 0 is stored as level 1. The test also keeps -1 from being used as an index.
    if (end.winner >= 0) played.winner = levelOf[end.winner];
    return played;
}

namespace {

// A level's name, and its budget where a level plays itself on another budget.
std::array<std::string, 2> levelNames(const MatchSettings& settings)
{
    std::array<std::string, 2> names = {std::string(strengthName(settings.first)), std::string(strengthName(settings.second))};
    // Different levels are told apart by name alone; a level against itself with budgets 100:200
    // gets " (100 ms)" and " (200 ms)".
    if (names[0] == names[1] && settings.budgets[0] != settings.budgets[1])
        for (int level : {0, 1}) names[level] += " (" + std::to_string(settings.budgets[level].count()) + " ms)";
    return names;
}

std::string gameLine(const MatchSettings& settings, std::uint32_t game, const PlayedGame& played)
{
    const std::array<std::string, 2> names = levelNames(settings);
    std::ostringstream line;
    // The order of the tests matters: a refusal is reported ahead of the turn limit, and both
    // ahead of the winner, which is used as an index only once it is known not to be negative.
    // Game numbers are printed from 1 but count from 0 elsewhere.
    line << "game " << game + 1 << ": " << names[played.firstKickedOff ? 0 : 1] << " kicks off, "
         << (played.refused ? "a move refused by the rules"
             : played.atTurnLimit ? "no goal by the safety limit"
             : played.winner < 0 ? "no goal"
                                 : names[played.winner] + " wins")
         << " after " << played.turns << " turns, " << played.moves << " moves\n";
    return line.str();
}

// Halves go away from zero: 12.5 gives 13 and -12.5 gives -13.
long rounded(double value) { return std::lround(value); }

// Any negative winner is worth half a point, whatever ended the game.
double pointsOfFirst(const PlayedGame& game) { return game.winner < 0 ? 0.5 : game.winner == 0 ? 1.0 : 0.0; }

// The first level's mean score over each two games that share an opening; an odd
// last game counts as a pair by itself.
std::vector<double> pairScores(const std::vector<PlayedGame>& played)
{
    std::vector<double> scores;
    // Relies on played being ordered by game number, not by finish, so that g and g + 1 share a
    // seed. Win, loss, win, draw, win gives 0.5, 0.75 and 1.
    for (std::size_t g = 0; g < played.size(); g += 2)
        scores.push_back(g + 1 < played.size() ? (pointsOfFirst(played[g]) + pointsOfFirst(played[g + 1])) / 2
                                               : pointsOfFirst(played[g]));
    return scores;
}

} // namespace

std::optional<std::array<std::chrono::milliseconds, 2>> budgetsOf(std::string_view text)
{
    auto number = [](std::string_view digits) -> std::optional<std::chrono::milliseconds> {
        std::uint32_t ms = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
        // The whole text must be digits: from_chars takes no sign or leading blank for an unsigned
        // type, reports overflow as an error, and stops early at a stray character, which the end
        // test catches.
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
        return std::chrono::milliseconds(ms);
    };
    const std::size_t colon = text.find(':');
    // Without a colon, substr(0, npos) is the whole text and second repeats it. "100:" fails on
    // its empty second half, and "1:2:3" because "2:3" is not all digits.
    const auto first = number(text.substr(0, colon));
    const auto second = colon == std::string_view::npos ? first : number(text.substr(colon + 1));
    if (!first || !second) return std::nullopt;
    return std::array{*first, *second};
}

std::string runMatch(const MatchSettings& settings, std::ostream& log)
{
    // Every player thread calls these same two searches, possibly at the same moment.
    const std::array<CandidateSearch, 2> searches = {searchAt(settings.first, settings.threads, settings.budgets[0]),
                                                     searchAt(settings.second, settings.threads, settings.budgets[1])};
    // Sized before the threads start, so each writes to its own element without a lock and nothing
    // is moved under them.
    std::vector<PlayedGame> played(settings.games);
    std::atomic<std::uint32_t> next{0};
    std::mutex logLock;
    auto player = [&] {
        // The atomic increment hands out each number once. A player stops at the first number past
        // the end.
        for (std::uint32_t game; (game = next++) < settings.games;) {
            played[game] = playMatchGame(settings, searches, game);
            // Keeps the lines of games that end together from mixing in the log.
            const std::lock_guard lock(logLock);
            log << gameLine(settings, game, played[game]) << std::flush;
        }
    };
    std::vector<std::thread> players;
    // Counting starts at 1 because the calling thread plays too: 4 parallel games with only 2 to
    // play start one extra thread.
    for (std::uint32_t p = 1; p < std::min(settings.parallelGames, settings.games); ++p) players.emplace_back(player);
    player();
    // The results may be read only after every player has finished.
    for (std::thread& t : players) t.join();

    // Indexed by level, as PlayedGame::winner is, so wins[1 - level] serves as a level's losses
    // below.
    std::array<std::uint32_t, 2> wins{};
    std::uint32_t draws = 0, refused = 0, longGames = 0, atLimit = 0;
    std::array<std::vector<double>, 2> turnMs;
    for (const PlayedGame& game : played) {
        refused += game.refused;
        longGames += game.moves > longGameMoves;
        atLimit += game.atTurnLimit;
        if (game.winner < 0) ++draws;
        else ++wins[game.winner];
        for (int level : {0, 1}) turnMs[level].insert(turnMs[level].end(), game.turnMs[level].begin(), game.turnMs[level].end());
    }
    const Strength levels[2] = {settings.first, settings.second};
    const std::array<std::string, 2> names = levelNames(settings);
    std::ostringstream summary;
    summary.setf(std::ios::fixed);
    summary.precision(1);
    for (int level : {0, 1})
        summary << names[level] << ": wins=" << wins[level] << " losses=" << wins[1 - level]
                << " draws=" << draws << " turns=" << turnMs[level].size()
                << " median ms=" << percentile(turnMs[level], 0.5) << " p99 ms=" << percentile(turnMs[level], 0.99)
                << "\n";
    summary << "games past " << longGameMoves << " moves: " << longGames << ", ended as draws by the safety limit of "
            << maxGameTurns << " turns: " << atLimit << "\n";
    if (refused > 0) summary << "REFUSED: " << refused << " games ended on a move the rules refused\n";
    const EloEstimate perGame = eloDifference(wins[0], wins[1], draws);
    // The headline Elo comes from the pairs; of the per-game estimate only the interval is shown.
    // The means can differ when the number of games is odd: win, loss, loss is 1/3 per game, but
    // 1/4 over the pairs 0.5 and 0.
    const EloEstimate elo = eloOverPairs(pairScores(played));
    summary << "elo " << names[0] << " over " << names[1] << ": " << elo.elo
            << ", 95% interval over pairs " << elo.low << " to " << elo.high << " (over games " << perGame.low
            << " to " << perGame.high << ")\n";
    // Repeats the figures on one line of key=value fields, the Elo and time values as whole
    // numbers.
    summary << "match " << strengthName(levels[0]) << "-" << strengthName(levels[1]) << " games=" << settings.games
            << " wins=" << wins[0] << " losses=" << wins[1] << " draws=" << draws << " elo=" << rounded(elo.elo)
            << " low=" << rounded(elo.low) << " high=" << rounded(elo.high)
            << " p99ms=" << rounded(percentile(turnMs[0], 0.99)) << "," << rounded(percentile(turnMs[1], 0.99)) << "\n";
    return summary.str();
}
