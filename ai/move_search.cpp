// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/move_search.h"

#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"


namespace {

// One search: the ply counter belongs to it, so searches on different Fields
// (tests, a benchmark) never meet.
class PlainSearch {
public:
    explicit PlainSearch(Field& field) : field(field) {}

    // Plain minimax without cut-offs: plays the row, values the position by recursion and takes
    // the row back, so that field and ply are on return as they were on entry.
    std::int32_t searchTurn(std::int32_t row, std::int32_t& replies)
    {
        ++ply;
        ++nodes;
        playPattern(field, row);
        std::int32_t v = field.score;
        if (ply < field.searchDepth) {
            const std::vector<std::int32_t> legal = listLegalTurns(field);
            const std::int32_t n = static_cast<std::int32_t>(legal.size());
            // Odd plies end with a turn of the computer, so the user's side moves next.
            const bool userMovesNext = ply % 2 == 1;
            // Higher values favour the computer. With a score of 40 and the user to move, no legal
            // turn gives 40 + freedomBonus and more than wideOpenTurns give 40 - freedomBonus;
            // with the computer to move the signs swap. Neither case is searched further.
            const std::int32_t bonusForComputer = userMovesNext ? freedomBonus : -freedomBonus;
            if (n > wideOpenTurns) {
                v -= bonusForComputer;
            } else if (n == 0) {
                v += bonusForComputer;
            } else if (userMovesNext) {
                v = plusInfinity;
                for (std::int32_t reply : legal) {
                    const std::int32_t value = searchTurn(reply, replies);
                    if (value < v) v = value;
                }
            } else {
                v = minusInfinity;
                for (std::int32_t reply : legal) {
                    const std::int32_t value = searchTurn(reply, replies);
                    if (value > v) v = value;
                }
            }
            // The deeper calls write to the same variable, so this must come after the loops: the
            // caller then gets the count for its own row. At the depth limit replies is left
            // untouched.
            replies = n;
        }
        takeBackPattern(field);
        --ply;
        return v;
    }

    std::uint64_t nodesSearched() const { return nodes; }

private:
    Field& field;
    std::int32_t ply = 0;
    std::uint64_t nodes = 0;
};

} // namespace

void playPattern(Field& field, std::int32_t row)
{
    // Each target is reckoned from where the previous step left the ball.
    for (Direction d : turnPatterns().rows[row]) field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
}

void takeBackPattern(Field& field)
{
    // Undoes one whole turn, but never the history's first entry.
    for (int i = 0; i < stepsPerTurn; ++i)
        if (field.history.size() > 1) field.undo(false);
}

std::int32_t searchTurn(Field& field, std::int32_t row, std::int32_t& replies)
{
    // A fresh search starts at ply 0 and reads field.searchDepth, which the caller must have set.
    return PlainSearch(field).searchTurn(row, replies);
}

RootSearch searchCandidates(Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control)
{
    // Few candidates leave room for a fourth ply. This has to be set before the first searchTurn,
    // which compares its ply with it.
    field.searchDepth = candidates.size() < fewCandidates ? 4 : 3;
    PlainSearch search(field);
    RootSearch result;
    for (std::int32_t candidate : candidates) {
        // Looked at only between candidates: one under way is finished, and the result keeps the
        // best of those done.
        if (control.stop.requested()) {
            result.stopped = true;
            break;
        }
        std::int32_t replies = 0;
        const std::int32_t v = search.searchTurn(candidate, replies);
        // A better value restarts the list, an equal one joins it while there is room: values 5,
        // 7, 7, 6 leave the second and third candidates, with best 7.
        if (v > result.best) {
            result.best = v;
            result.alternatives.assign(1, {candidate, replies});
        } else if (v == result.best && result.alternatives.size() < maxAlternatives) {
            result.alternatives.push_back({candidate, replies});
        }
    }
    result.nodes = search.nodesSearched();
    return result;
}
