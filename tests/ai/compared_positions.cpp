// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ai/compared_positions.h"

#include "bench/builtin_suite.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"

#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Produces a repeatable list of positions, runs the plain search on one at a time, and turns the
// results to text and back. Random games are played on a Field while the same moves are written to
// a line, so replaying the line leads to the same position. A result is stored under a hash of
// that text, so a changed text no longer finds its result.
constexpr unsigned randomGames = 40;
constexpr std::size_t randomPositionEvery = 6;
constexpr std::uint32_t seed = 20261218;

// A random move in the position format: a random legal turn, or, when the side
// to move is blocked, random kicks of the other side until one lands fresh.
void playRandomMove(Field& field, std::string& line, std::mt19937& random)
{
    const std::vector<std::int32_t> legal = listLegalTurns(field);
    if (!legal.empty()) {
        for (Direction d : turnPatterns().rows[legal[random() % legal.size()]]) {
            field.step(field.x + dxOf(d), field.y + dyOf(d));
            appendStep(line, d);
            // A goal ends the turn early: the pattern's remaining steps are neither played nor
            // written.
            if (field.ballInGoal()) return;
        }
        return;
    }
    // Unless a kick returns 1 the same side kicks again, so the targets are gathered anew from
    // where the ball lies.
    for (;;) {
        std::vector<Kick> kicks;
        for (Direction d : stepDirections)
            for (std::int32_t length = 1; length <= 6; ++length)
                if (field.isPenaltyTarget(field.x + length * dxOf(d), field.y + length * dyOf(d)))
                    kicks.push_back({d, length});
        const Kick kick = kicks[random() % kicks.size()];
        appendKick(line, kick);
        if (field.penaltyKick(field.x + kick.length * dxOf(kick.direction), field.y + kick.length * dyOf(kick.direction)) == 1)
            return;
    }
}

std::vector<PositionLine> randomPlayPositions()
{
    // The standard fixes this generator's sequence; the library distributions, which may differ
    // between implementations, are not used. One generator serves all games, so a change to one
    // shifts those after it.
    std::mt19937 random(seed);
    std::vector<PositionLine> positions;
    Field field;
    for (unsigned game = 0; game < randomGames; ++game) {
        std::string line = game % 2 == 0 ? "L" : "C";
        field.newGame(game % 2 == 0);
        for (std::size_t move = 0; !field.ballInGoal() && field.movesMade() < 400; ++move) {
            // Sampled before moves 0, 6, 12 and so on, so the ball is never in the goal. The bare
            // openings "L" and "C" recur and share their keys.
            if (move % randomPositionEvery == 0) positions.push_back({game + 1, line});
            playRandomMove(field, line, random);
        }
    }
    return positions;
}

} // namespace

const std::vector<PositionLine>& comparedPositions()
{
    static const std::vector<PositionLine> positions = [] {
        std::istringstream suite(builtinSuite);
        std::vector<PositionLine> all = readPositionLines(suite);
        for (PositionLine& p : randomPlayPositions()) all.push_back(p);
        return all;
    }();
    return positions;
}

std::optional<PlainResult> searchPlainly(Field& field, const PositionLine& line)
{
    replayPosition(field, line);
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return std::nullopt;
    // The search sets field.searchDepth, so it has to run before the depth is read.
    const RootSearch plain = searchCandidates(field, candidates);
    return PlainResult{plain.best, field.searchDepth, plain.alternatives};
}

// FNV-1a over the text: stable across machines and compilers, unlike std::hash.
std::uint64_t positionKey(const PositionLine& line)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    // As unsigned char, bytes above 127 are not sign-extended into the hash.
    for (const unsigned char c : line.text) {
        hash ^= c;
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::ostream& operator<<(std::ostream& out, const PlainResult& result)
{
    out << result.best << ' ' << result.depth;
    for (const RootAlternative& a : result.alternatives) out << ' ' << a.row << ':' << a.replies;
    return out;
}

// One line a position: its key in hex, then its result.
void writePlainRecord(std::ostream& out, const PlainRecord& record)
{
    // std::hex stays set on the stream; without std::dec the result would come out in hex too.
    for (const auto& [key, result] : record) out << std::hex << key << std::dec << ' ' << result << '\n';
}

PlainRecord readPlainRecord(std::istream& in)
{
    PlainRecord record;
    std::string text;
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        // "1f -47 4 342:0" reads as key 31, best -47, depth 4 and row 342 with 0 replies. A stream
        // for each line keeps a short one from taking numbers from the next.
        std::istringstream fields(text);
        std::uint64_t key = 0;
        PlainResult result;
        if (!(fields >> std::hex >> key >> std::dec >> result.best >> result.depth))
            throw std::runtime_error("plain search record, line " + std::to_string(number) + ": not a result");
        std::string word;
        while (fields >> word) {
            RootAlternative a{};
            char colon = 0;
            std::istringstream pair(word);
            // "12:3" is read to its end, which sets eof; "12:3x" leaves the x unread and is
            // refused.
            if (!(pair >> a.row >> colon >> a.replies) || colon != ':' || !pair.eof())
                throw std::runtime_error("plain search record, line " + std::to_string(number) + ": bad alternative " + word);
            result.alternatives.push_back(a);
        }
        if (!record.emplace(key, std::move(result)).second)
            throw std::runtime_error("plain search record, line " + std::to_string(number) + ": a key twice");
    }
    return record;
}
