// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/direction.h"

#include <cstdint>
#include <vector>

// Field geometry: 23 columns of 31 rows of points; the point flags add a wall row
// above row 0 and below row 30.
constexpr std::int32_t fieldColumns = 23;
constexpr std::int32_t fieldRows = 31;
constexpr std::int32_t kickOffX = 11;
constexpr std::int32_t kickOffY = 15;
constexpr std::int32_t goalLeftX = 9;
constexpr std::int32_t goalRightX = 13;
constexpr std::int32_t topGoalY = 0;
constexpr std::int32_t bottomGoalY = fieldRows - 1;

constexpr std::int32_t visitedSize = (fieldRows + 2) * fieldColumns;        // 759
constexpr std::int32_t crossedCellsSize = (fieldRows + 1) * (fieldColumns - 1); // 704
constexpr std::int32_t edgesSize = fieldRows * fieldColumns * 4;           // 2852
constexpr std::int32_t weightsSize = fieldRows * fieldColumns;             // 713

constexpr std::int32_t pointIndexOf(std::int32_t x, std::int32_t y) { return (y + 1) * fieldColumns + x; }

constexpr std::int32_t cellIndexOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return ((y1 < y2 ? y1 : y2) + 1) * (fieldColumns - 1) + (x1 < x2 ? x1 : x2);
}

// Every undirected segment gets one slot, kept at the end from which it leaves in
// one of the directions 0..3.
constexpr std::int32_t edgeIndexOf(std::int32_t x, std::int32_t y, Direction d)
{
    if (d < 4) return (y * fieldColumns + x) * 4 + d;
    if (d == noMove) return 0;
    return ((y + dyOf(d)) * fieldColumns + x + dxOf(d)) * 4 + opposite(d);
}

std::int32_t pointWeight(std::int32_t index);

constexpr bool isOnField(std::int32_t x, std::int32_t y)
{
    return x >= 0 && x < fieldColumns && y >= 0 && y < fieldRows;
}

constexpr bool isGoalMouth(std::int32_t x, std::int32_t y)
{
    return x >= goalLeftX && x <= goalRightX && (y == topGoalY || y == bottomGoalY);
}

// What a step did; the values are those of the rules' own reckoning.
enum StepResult : std::int32_t {
    stepRefused = 0,         // nothing changed
    stepTaken = 1,
    stepCompletesUserTurn = 2,  // taken, and a turn of the user's side is complete
};

// Where a penalty kick landed.
enum KickResult : std::int32_t {
    kickRefused = 0,            // nothing changed
    kickLandedFresh = 1,        // on a point not entered before: the kick is over
    kickLandedOnEntered = -1,   // on an entered point: the kick is taken again
};

enum class EntryKind : std::int32_t { KickStart = 0, KickPoint = 1, Step = 2 };

struct HistoryEntry {
    std::int32_t x, y;          // where the ball stood before this move
    std::int32_t pointIndex;    // visited index newly marked, or -1
    std::int32_t cellIndex;     // crossedCells index newly marked, or -1
    std::int32_t edgeIndex;     // edges index newly marked, or -1
    std::int32_t scoreBefore;
    EntryKind kind;
    // The first KickPoint of a kick keeps the kind that its KickStart entry had
    // before, for undoPenaltyKick to restore.
    EntryKind replacedKind = EntryKind::Step;
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// The whole position of one game, and nothing of the threads that search it: a
// search works on a copy of its own (ai/'s ComputerPlayer), or on a Field that no
// other thread touches meanwhile, and leaves it exactly as it found it.
class Field {
public:
    Field();
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    void newGame(bool localFirst);
    // Takes over another Field's position (ball, marks, weights, history, score and
    // whose turn it is), so that moves can be tried on the copy.
    void copyPositionFrom(const Field& other);
    // Takes over another Field's position as the other side sees it: every point
    // reflected through the kick-off point, the weights and the score with it, and
    // the other side to move. The other copy of a partner game holds it.
    void copyMirroredPositionFrom(const Field& other);
    // The user's side begins a turn of three steps now, whoever was to move: for an
    // opponent that is gone before it has finished its turn.
    void beginUserTurn();

    // Whether the rules let the ball step from where it is to the point.
    bool canStep(std::int32_t tx, std::int32_t ty) const;
    // Rule-enforcing step.
    StepResult step(std::int32_t tx, std::int32_t ty);
    // Trusting step of the search: the caller has found it legal already.
    void applyStep(std::int32_t tx, std::int32_t ty);
    bool undo(bool withinTurn);
    bool isPenaltyTarget(std::int32_t tx, std::int32_t ty) const;
    KickResult penaltyKick(std::int32_t tx, std::int32_t ty);
    bool undoPenaltyKick();
    bool ballInGoal() const { return isGoalMouth(x, y); }
    // The top goal is the user's side's win, the bottom goal the opponent's.
    bool ballInTopGoal() const { return ballInGoal() && y == topGoalY; }
    bool ballInBottomGoal() const { return ballInGoal() && y == bottomGoalY; }

    // Entries after the start entry.
    std::uint32_t movesMade() const { return static_cast<std::uint32_t>(history.size()) - 1; }
    // The steps of the turn in hand made so far, 0..2 (a kick counts as whole turns).
    std::uint32_t stepsTakenInTurn() const { return (static_cast<std::uint32_t>(phase) + movesMade()) % stepsPerTurn; }

    std::int32_t x = kickOffX, y = kickOffY;
    std::vector<std::int32_t> visited;
    std::vector<std::int32_t> crossedCells;
    std::vector<std::int32_t> edges;
    std::vector<std::int32_t> weights;
    std::vector<HistoryEntry> history;
    std::int32_t score = 0;
    // Where the turn cycle of six steps stands at the start: 0 when the user's side
    // makes the first turn, 3 when the opponent does (other values after beginUserTurn).
    std::int32_t phase = 0;
    std::int32_t searchDepth = 0;
    bool localFirst = true;

private:
    void takeBackLastEntry();
};
