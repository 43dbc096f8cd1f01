// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/field.h"
#include "game/turn_patterns.h"

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

// What the fast searches work on: a copy of the marks that decide the legal turns
// (entered points, crossed cells, the ball), the weights and the score, with whole
// turns made and unmade by table lookups, and a hash of the position kept as it goes.

constexpr std::int32_t cellColumns = fieldColumns - 1;

// Each row of the turn table as offsets from the ball: the point index of each
// step's end, and the crossed-cell index of each diagonal step (or noCell).
constexpr std::int32_t noCell = std::numeric_limits<std::int32_t>::min();
struct RowOffsets {
    std::array<std::int32_t, stepsPerTurn> point;
    std::array<std::int32_t, stepsPerTurn> cell;
    std::int32_t endX, endY;
};

const std::array<RowOffsets, turnPatternCount>& rowOffsets();

struct RowAndSum {
    std::int32_t row;
    std::int32_t sum;   // weights of its three points
};

// Random keys for the position hash: one per point, per cell and per ball place.
struct HashKeys {
    std::array<std::uint64_t, visitedSize> point;
    std::array<std::uint64_t, crossedCellsSize> cell;
    std::array<std::uint64_t, visitedSize> ball;
};
const HashKeys& hashKeys();

// Which goal mouth, if any, a point index lies on: +1 the bottom goal (the
// computer's), -1 the top goal, 0 none.
std::int32_t goalSideOf(std::int32_t pointIndex);

class SearchBoard {
public:
    explicit SearchBoard(const Field& field);

    std::int32_t score;

    // Calls visit(row, sum) for every legal row, in table order, skipping whole
    // groups as the rules' listing does. A visit that returns a bool ends the
    // listing by returning false.
    template <typename Visit>
    void forEachLegalRow(Visit&& visit) const
    {
        constexpr bool stoppable = std::is_same_v<std::invoke_result_t<Visit&, std::int32_t, std::int32_t>, bool>;
        const TurnPatternTable& table = turnPatterns();
        const auto& offsets = rowOffsets();
        const std::int32_t p0 = pointIndexOf(x, y), c0 = (y + 1) * cellColumns + x;
        auto free = [&](std::int32_t row, std::size_t k) {
            const RowOffsets& o = offsets[row];
            return visited[p0 + o.point[k]] == 0 && (o.cell[k] == noCell || crossed[c0 + o.cell[k]] == 0);
        };
        std::int32_t groupStart = 0;
        for (std::size_t g = 0; g < table.groupEnd.size(); ++g) {
            if (free(groupStart, 0)) {
                const std::int32_t w1 = weight[p0 + offsets[groupStart].point[0]];
                std::int32_t subStart = groupStart;
                for (std::int32_t subEnd : table.subgroupEnd[g]) {
                    if (free(subStart, 1)) {
                        const std::int32_t w12 = w1 + weight[p0 + offsets[subStart].point[1]];
                        for (std::int32_t row = subStart; row < subEnd; ++row) {
                            if (!free(row, 2)) continue;
                            const std::int32_t sum = w12 + weight[p0 + offsets[row].point[2]];
                            if constexpr (stoppable) {
                                if (!visit(row, sum)) return;
                            } else {
                                visit(row, sum);
                            }
                        }
                    }
                    subStart = subEnd;
                }
            }
            groupStart = table.groupEnd[g];
        }
    }

    // Whether the side to move has a legal turn at all.
    bool canMove() const
    {
        bool any = false;
        forEachLegalRow([&any](std::int32_t, std::int32_t) {
            any = true;
            return false;
        });
        return any;
    }

    void play(std::int32_t row);
    void takeBack(std::int32_t row, std::int32_t scoreBefore);

    // The goal the row's steps reach first from the ball, as goalSideOf: the game
    // ends there, whatever the row's later steps would do.
    std::int32_t goalReachedBy(std::int32_t row) const;

    std::int32_t ballX() const { return x; }
    std::int32_t ballY() const { return y; }
    bool entered(std::int32_t pointIndex) const { return visited[pointIndex] != 0; }

    // A penalty kick's flight enters the points it passes and, on a diagonal,
    // crosses their cells, adding the weights of the points it enters to the score
    // and keeping the hash; the flight keeps what it marked, for undoKick.
    struct KickFlight {
        std::int32_t fromX, fromY;
        std::int32_t scoreBefore;
        std::array<std::int32_t, 12> marks;   // indices into visited, then crossed + visitedSize
        std::int32_t count = 0;
    };
    KickFlight kick(Direction d, std::int32_t length);
    void undoKick(const KickFlight& flight);

    // Of the marks, the ball and the points entered since the copy: equal
    // positions of one search have equal hashes.
    std::uint64_t hash() const { return hash_; }

private:
    std::int32_t x, y;
    std::uint64_t hash_ = 0;
    std::array<std::uint8_t, visitedSize> visited{};
    std::array<std::uint8_t, crossedCellsSize> crossed{};
    std::array<std::int32_t, visitedSize> weight{};
};

// The value of a position one ply before the depth limit, where the turns are
// worth their weights: the mover's best weight sum, or, when the mover has more
// than wideOpenTurns or none, freedomBonus for or against it. n becomes the
// number of the mover's legal turns.
std::int32_t frontierValue(const SearchBoard& board, bool userMovesNext, std::int32_t& n);

// As score + frontierValue, but the listing ends once the value is known to be at
// most alpha or at least beta, and the value is then that bound; n becomes the
// number of turns listed.
std::int64_t boundedFrontierValue(const SearchBoard& board, bool userMovesNext, std::int64_t alpha, std::int64_t beta,
                                  std::int32_t& n);

// The indices of the candidates with the heaviest points first (equal ones in list
// order), so that a high best, and with it a narrow window, is found early.
std::vector<std::size_t> heaviestFirst(const Field& field, const std::vector<std::int32_t>& candidates);
