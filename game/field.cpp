// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/field.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Keeps one game position and changes it move by move, with a history from which the changes can
// be taken back. Entered points, crossed cells and drawn segments are arrays of flags; applyStep
// and penaltyKick set them and note the indices in a history entry, and takeBackLastEntry clears
// just those and restores ball and score. canStep and isPenaltyTarget judge a move without
// changing anything. The score is the running sum of the weights of the points entered since the
// kick-off, high towards the bottom goal.
constexpr std::int32_t goalWeight = 10000;
// The turn cycle: the user's side's turn, then the opponent's.
constexpr std::int32_t stepsPerCycle = 2 * stepsPerTurn;

// Every point a step may aim at, including the wall rows, so that no coordinate
// can lead a refused step outside the arrays.
bool inPointStorage(std::int32_t x, std::int32_t y)
{
    return x >= 0 && x < fieldColumns && y >= -1 && y <= fieldRows;
}

} // namespace

std::int32_t pointWeight(std::int32_t index)
{
    const std::int32_t y = index / fieldColumns, x = index % fieldColumns;
    // The sideways distance to the nearer post, 0 between the posts; two columns outside a post
    // gives 2.
    const std::int32_t h = (x >= goalLeftX && x <= goalRightX)
                               ? 0
                               : std::min(std::abs(x - goalLeftX), std::abs(x - goalRightX));
    const std::int32_t dBottom = std::max(h, bottomGoalY - y);
    const std::int32_t dTop = std::max(h, y - topGoalY);
    if (dBottom == 0) return goalWeight;
    if (dTop == 0) return -goalWeight;
    // The zero distances have returned above, so neither division is by zero. Both drop the
    // remainder: 3 from the bottom goal and 7 from the top one gives 33 - 14 = 19.
    return 100 / dBottom - 100 / dTop;
}

Field::Field()
    : visited(visitedSize, 0),
      crossedCells(crossedCellsSize, 0),
      edges(edgesSize, 0),
      weights(weightsSize, 0)
{
    // Laid out at once so that the Field is never in a state without a game.
    newGame(true);
}

void Field::newGame(bool userFirst)
{
    x = kickOffX;
    y = kickOffY;
    score = 0;
    localFirst = userFirst;
    // The place in the six-step cycle at which the game starts: 0 for the user's three steps, 3
    // for the opponent's.
    phase = userFirst ? 0 : stepsPerTurn;
    history.clear();
    // The start entry carries -1 for every index and undo never removes it, so history.back() is
    // there throughout the game.
    history.push_back({kickOffX, kickOffY, -1, -1, -1, 0, EntryKind::Step});
    std::fill(visited.begin(), visited.end(), 0);
    std::fill(crossedCells.begin(), crossedCells.end(), 0);
    std::fill(edges.begin(), edges.end(), 0);
    for (std::int32_t i = 0; i < weightsSize; ++i) weights[i] = pointWeight(i);

    // The border lines and the rows beyond them count as entered, so canStep refuses them like any
    // other entered point.
    for (std::int32_t row : {-1, topGoalY, bottomGoalY, fieldRows})
        for (std::int32_t col = 0; col < fieldColumns; ++col) visited[pointIndexOf(col, row)] = 1;
    for (std::int32_t row = -1; row <= fieldRows; ++row) {
        visited[pointIndexOf(0, row)] = 1;
        visited[pointIndexOf(fieldColumns - 1, row)] = 1;
    }
    // Must follow the loops above, which closed the goal rows from end to end; steps have to be
    // able to enter the mouths.
    for (std::int32_t col = goalLeftX; col <= goalRightX; ++col) {
        visited[pointIndexOf(col, topGoalY)] = 0;
        visited[pointIndexOf(col, bottomGoalY)] = 0;
    }
    visited[pointIndexOf(kickOffX, kickOffY)] = 1;
}

void Field::copyPositionFrom(const Field& other)
{
    x = other.x;
    y = other.y;
    visited = other.visited;
    crossedCells = other.crossedCells;
    edges = other.edges;
    weights = other.weights;
    history = other.history;
    score = other.score;
    phase = other.phase;
    localFirst = other.localFirst;
}

namespace {

// Point rows are stored from row -1 on, hence the - 1. The index -1 of an entry that set no flag
// passes through unchanged.
constexpr std::int32_t mirroredPointIndex(std::int32_t index)
{
    if (index < 0) return index;
    const std::int32_t x = index % fieldColumns, y = index / fieldColumns - 1;
    return pointIndexOf(fieldColumns - 1 - x, fieldRows - 1 - y);
}

constexpr std::int32_t mirroredCellIndex(std::int32_t index)
{
    if (index < 0) return index;
    // A row has one cell fewer than it has points.
    const std::int32_t x = index % (fieldColumns - 1), y = index / (fieldColumns - 1) - 1;
    // The cell's corner nearest to the origin goes to the far one, which is the
    // near corner of the mirrored cell.
    const std::int32_t mx = fieldColumns - 2 - x, my = fieldRows - 2 - y;
    return cellIndexOf(mx, my, mx + 1, my + 1);
}

constexpr std::int32_t mirroredEdgeIndex(std::int32_t index)
{
    if (index < 0) return index;
    // A slot is point * 4 + d with d from 0 to 3, so 83 is segment 3 of point 20. Rows count from
    // 0 here, not from -1 as for points and cells.
    const std::int32_t point = index / 4, d = index % 4;
    const std::int32_t x = point % fieldColumns, y = point / fieldColumns;
    return edgeIndexOf(fieldColumns - 1 - x, fieldRows - 1 - y, opposite(d));
}

} // namespace

// Rotates the position by half a turn and swaps the sides, so weights and scores change sign along
// with the goals. other must be a different Field, since it is read while this one is written.
void Field::copyMirroredPositionFrom(const Field& other)
{
    x = fieldColumns - 1 - other.x;
    y = fieldRows - 1 - other.y;
    for (std::int32_t i = 0; i < visitedSize; ++i) visited[mirroredPointIndex(i)] = other.visited[i];
    for (std::int32_t i = 0; i < crossedCellsSize; ++i) crossedCells[mirroredCellIndex(i)] = other.crossedCells[i];
    // Only drawn segments are mirrored: the slots of segments that would leave
    // the field have no mirror image.
    std::fill(edges.begin(), edges.end(), 0);
    for (std::int32_t i = 0; i < edgesSize; ++i)
        if (other.edges[i] != 0) edges[mirroredEdgeIndex(i)] = other.edges[i];
    for (std::int32_t i = 0; i < weightsSize; ++i)
        weights[(fieldRows - 1 - i / fieldColumns) * fieldColumns + fieldColumns - 1 - i % fieldColumns] =
            -other.weights[i];
    history = other.history;
    for (HistoryEntry& entry : history) {
        entry.x = fieldColumns - 1 - entry.x;
        entry.y = fieldRows - 1 - entry.y;
        entry.pointIndex = mirroredPointIndex(entry.pointIndex);
        entry.cellIndex = mirroredCellIndex(entry.cellIndex);
        entry.edgeIndex = mirroredEdgeIndex(entry.edgeIndex);
        entry.scoreBefore = -entry.scoreBefore;
    }
    score = -other.score;
    // Half a cycle further, as the user's turn there is the opponent's here: 0 becomes 3, and 3
    // becomes 0.
    phase = (other.phase + stepsPerTurn) % stepsPerCycle;
    localFirst = !other.localFirst;
}

void Field::beginUserTurn()
{
    // Makes moves plus phase a multiple of 6, the start of a cycle: after 8 moves, 8 % 6 = 2 and
    // phase becomes 4. The outer remainder turns 6 into 0.
    phase = static_cast<std::int32_t>((stepsPerCycle - movesMade() % stepsPerCycle) % stepsPerCycle);
}

bool Field::canStep(std::int32_t tx, std::int32_t ty) const
{
    if (!inPointStorage(tx, ty)) return false; // before any arithmetic on outside coordinates
    const std::int32_t dx = tx - x, dy = ty - y;
    if (std::abs(dx) > 1 || std::abs(dy) > 1) return false;
    // The point under the ball is entered as well, so a step of no length is refused here.
    if (visited[pointIndexOf(tx, ty)] == 1) return false;
    // Both diagonals of a cell share one flag, so a step can neither repeat nor cross a diagonal
    // already drawn.
    return dx == 0 || dy == 0 || crossedCells[cellIndexOf(x, y, tx, ty)] == 0;
}

StepResult Field::step(std::int32_t tx, std::int32_t ty)
{
    if (!canStep(tx, ty)) return stepRefused;
    applyStep(tx, ty);
    // The new step is already in history. After newGame(true) the third step gives 4 + 0 + 2 = 6
    // and completes the user's turn; after newGame(false) it is the sixth, with 7 + 3 + 2 = 12.
    const std::uint32_t cycle = static_cast<std::uint32_t>(history.size()) + static_cast<std::uint32_t>(phase) + 2;
    return cycle % stepsPerCycle == 0 ? stepCompletesUserTurn : stepTaken;
}

// Makes the step without asking canStep, so the caller must know that it is legal: taking it back
// clears its flags whatever they held before.
void Field::applyStep(std::int32_t tx, std::int32_t ty)
{
    const std::int32_t dx = tx - x, dy = ty - y;
    std::int32_t c = -1;
    if (dx != 0 && dy != 0) {
        c = cellIndexOf(x, y, tx, ty);
        crossedCells[c] = 1;
    }
    const std::int32_t e = edgeIndexOf(x, y, directionOf(dx, dy));
    edges[e] = 1;
    const std::int32_t p = pointIndexOf(tx, ty);
    visited[p] = 1;
    // Pushed before x, y and score change, because the entry holds their old values.
    history.push_back({x, y, p, c, e, score, EntryKind::Step});
    x = tx;
    y = ty;
    score += weights[ty * fieldColumns + tx];
}

void Field::takeBackLastEntry()
{
    const HistoryEntry entry = history.back();
    // An index of -1 means that this move did not set the flag; one set by an earlier move must
    // survive.
    if (entry.pointIndex >= 0) visited[entry.pointIndex] = 0;
    if (entry.cellIndex >= 0) crossedCells[entry.cellIndex] = 0;
    if (entry.edgeIndex >= 0) edges[entry.edgeIndex] = 0;
    x = entry.x;
    y = entry.y;
    score = entry.scoreBefore;
    history.pop_back();
}

bool Field::undo(bool withinTurn)
{
    if (history.size() <= 1) return false;
    if (withinTurn && stepsTakenInTurn() == 0) return false;
    takeBackLastEntry();
    return true;
}

bool Field::isPenaltyTarget(std::int32_t tx, std::int32_t ty) const
{
    if (!isOnField(tx, ty)) return false;
    const std::int32_t adx = std::abs(tx - x), ady = std::abs(ty - y);
    if (adx == 0 && ady == 0) return false; // a kick of no length would leave the turn where it is
    // A goal mouth may be hit from up to 6 points away along a straight or diagonal line: dx = 3,
    // dy = -3 is accepted here but refused elsewhere. This comes before the onLine test, which
    // would refuse the mouths with the rest of their rows.
    if (isGoalMouth(tx, ty)) return (adx == 0 || ady == 0 || adx == ady) && adx <= 6 && ady <= 6;
    const bool onLine = tx == 0 || tx == fieldColumns - 1 || ty == topGoalY || ty == bottomGoalY;
    // Whether the target is already entered does not matter; penaltyKick reports that through its
    // result.
    return (adx == 0 || adx == 6) && (ady == 0 || ady == 6) && (adx != 0 || ady != 0) && !onLine;
}

KickResult Field::penaltyKick(std::int32_t tx, std::int32_t ty)
{
    if (!isPenaltyTarget(tx, ty)) return kickRefused;
    const std::int32_t dx = tx - x, dy = ty - y;
    const std::int32_t length = isGoalMouth(tx, ty) ? std::max(std::abs(dx), std::abs(dy)) : 6;
    const std::int32_t ux = sgn(dx), uy = sgn(dy);
    const Direction d = directionOf(ux, uy);
    const bool diagonal = ux != 0 && uy != 0;

    // The entry before the kick becomes its KickStart. When one kick follows another, that entry
    // is the last KickPoint of the first, so its old kind is kept for undoPenaltyKick.
    const EntryKind replacedKind = history.back().kind;
    history.back().kind = EntryKind::KickStart;
    KickResult landing = kickLandedFresh;
    for (std::int32_t i = 0; i < length; ++i) {
        const std::int32_t px = x + ux, py = y + uy;
        const std::int32_t scoreBefore = score;
        std::int32_t p = pointIndexOf(px, py);
        // landing is set anew at each point, so the last point decides the result.
        if (visited[p] == 0) {
            visited[p] = 1;
            score += weights[py * fieldColumns + px];
            landing = kickLandedFresh;
        } else {
            // Entered earlier: its weight is not added again, and -1 keeps an undo from clearing
            // it. Segments and cells below are treated alike.
            p = -1;
            landing = kickLandedOnEntered;
        }
        std::int32_t e = edgeIndexOf(x, y, d);
        if (edges[e] == 0) edges[e] = 1;
        else e = -1;
        std::int32_t c = -1;
        if (diagonal) {
            c = cellIndexOf(x, y, px, py);
            if (crossedCells[c] == 0) crossedCells[c] = 1;
            else c = -1;
        }
        // One entry for each point, so a kick of 6 adds a whole cycle and leaves step's count the
        // same modulo 6. Only the first entry carries the kind that KickStart replaced.
        history.push_back({x, y, p, c, e, scoreBefore, EntryKind::KickPoint, i == 0 ? replacedKind : EntryKind::Step});
        x = px;
        y = py;
    }
    return landing;
}

bool Field::undoPenaltyKick()
{
    if (history.back().kind != EntryKind::KickPoint) return false;
    EntryKind replacedKind = EntryKind::Step;
    // Stops at the KickStart entry, so one call takes back one kick even when several follow each
    // other. The kind read last is that of the kick's first point, the one penaltyKick saved.
    while (history.back().kind == EntryKind::KickPoint) {
        replacedKind = history.back().replacedKind;
        takeBackLastEntry();
    }
    history.back().kind = replacedKind;
    return true;
}
