// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/search_board.h"

#include "ai/move_search.h"

#include <algorithm>
#include <random>

namespace {

// Gives the search a light copy of a Field on which turns and kicks are played and taken back by
// index arithmetic, with score and hash kept up to date step by step. Tables built on first use
// hold each row's offsets from the ball, the hash keys and the goal points. Turns and kicks must
// be undone in reverse order, since undoing starts from the ball's current point. The frontier
// functions value a position from the sums of its legal rows without playing them.
std::array<RowOffsets, turnPatternCount> buildOffsets()
{
    std::array<RowOffsets, turnPatternCount> offsets{};
    for (std::int32_t row = 0; row < turnPatternCount; ++row) {
        std::int32_t x = 0, y = 0;
        for (std::size_t k = 0; k < stepsPerTurn; ++k) {
            const Direction d = turnPatterns().rows[row][k];
            const std::int32_t nx = x + dxOf(d), ny = y + dyOf(d);
            offsets[row].point[k] = ny * fieldColumns + nx;
            // A cell is named by its corner with the smaller x and y, relative to the cell at the
            // ball's start: a first step to (1, 1) gives 0, one to (-1, -1) gives -cellColumns -
            // 1.
            offsets[row].cell[k] = isDiagonal(d) ? std::min(y, ny) * cellColumns + std::min(x, nx) : noCell;
            x = nx;
            y = ny;
        }
        offsets[row].endX = x;
        offsets[row].endY = y;
    }
    return offsets;
}

HashKeys buildHashKeys()
{
    std::mt19937_64 random(0x51ee7);   // any fixed seed: the keys need only differ
    HashKeys keys{};
    for (auto& k : keys.point) k = random();
    for (auto& k : keys.cell) k = random();
    for (auto& k : keys.ball) k = random();
    return keys;
}

std::array<std::int8_t, visitedSize> buildGoalSides()
{
    std::array<std::int8_t, visitedSize> sides{};
    for (std::int32_t x = goalLeftX; x <= goalRightX; ++x) {
        sides[pointIndexOf(x, bottomGoalY)] = 1;
        sides[pointIndexOf(x, topGoalY)] = -1;
    }
    return sides;
}

} // namespace

const std::array<RowOffsets, turnPatternCount>& rowOffsets()
{
    // A local static is built once, even when several threads make the first call together.
    static const auto offsets = buildOffsets();
    return offsets;
}

const HashKeys& hashKeys()
{
    static const HashKeys keys = buildHashKeys();
    return keys;
}

std::int32_t goalSideOf(std::int32_t pointIndex)
{
    static const auto sides = buildGoalSides();
    return sides[pointIndex];
}

SearchBoard::SearchBoard(const Field& field) : score(field.score), x(field.x), y(field.y)
{
    std::copy(field.visited.begin(), field.visited.end(), visited.begin());
    std::copy(field.crossedCells.begin(), field.crossedCells.end(), crossed.begin());
    // Shifted by one row of points, so that one point index serves visited, weight and the hash
    // keys.
    for (std::int32_t i = 0; i < weightsSize; ++i) weight[i + fieldColumns] = field.weights[i];
    // Marks already on the Field are not hashed, so hashes are comparable only between boards that
    // started from the same Field.
    hash_ = hashKeys().ball[pointIndexOf(x, y)];
}

// Marks and hashes every point and cell of the row without testing them, so the row must enter
// only unmarked ones: takeBack clears them all and would wipe an older mark. The offsets count
// from the turn's start, which is why x and y move only after the loop.
void SearchBoard::play(std::int32_t row)
{
    const RowOffsets& o = rowOffsets()[row];
    const HashKeys& keys = hashKeys();
    const std::int32_t p0 = pointIndexOf(x, y), c0 = (y + 1) * cellColumns + x;
    for (std::size_t k = 0; k < stepsPerTurn; ++k) {
        visited[p0 + o.point[k]] = 1;
        hash_ ^= keys.point[p0 + o.point[k]];
        if (o.cell[k] != noCell) {
            crossed[c0 + o.cell[k]] = 1;
            hash_ ^= keys.cell[c0 + o.cell[k]];
        }
        score += weight[p0 + o.point[k]];
    }
    x += o.endX;
    y += o.endY;
    hash_ ^= keys.ball[p0] ^ keys.ball[pointIndexOf(x, y)];
}

// Expects the row played last. The ball goes back first, because the offsets apply from the turn's
// start; applying the same keys again by XOR cancels them.
void SearchBoard::takeBack(std::int32_t row, std::int32_t scoreBefore)
{
    const RowOffsets& o = rowOffsets()[row];
    const HashKeys& keys = hashKeys();
    const std::int32_t end = pointIndexOf(x, y);
    x -= o.endX;
    y -= o.endY;
    const std::int32_t p0 = pointIndexOf(x, y), c0 = (y + 1) * cellColumns + x;
    hash_ ^= keys.ball[end] ^ keys.ball[p0];
    for (std::size_t k = 0; k < stepsPerTurn; ++k) {
        visited[p0 + o.point[k]] = 0;
        hash_ ^= keys.point[p0 + o.point[k]];
        if (o.cell[k] != noCell) {
            crossed[c0 + o.cell[k]] = 0;
            hash_ ^= keys.cell[c0 + o.cell[k]];
        }
    }
    score = scoreBefore;
}

// Unlike play, a kick may pass over marked points and cells. These add no score or key and are not
// recorded, so undoKick clears only what this kick marked.
SearchBoard::KickFlight SearchBoard::kick(Direction d, std::int32_t length)
{
    const HashKeys& keys = hashKeys();
    KickFlight flight{x, y, score, {}, 0};
    hash_ ^= keys.ball[pointIndexOf(x, y)];
    for (std::int32_t i = 0; i < length; ++i) {
        const std::int32_t nx = x + dxOf(d), ny = y + dyOf(d);
        const std::int32_t p = pointIndexOf(nx, ny);
        if (std::uint8_t& point = visited[p]; point == 0) {
            point = 1;
            hash_ ^= keys.point[p];
            score += weight[p];
            flight.marks[flight.count++] = p;
        }
        if (isDiagonal(d)) {
            const std::int32_t c = cellIndexOf(x, y, nx, ny);
            if (std::uint8_t& cell = crossed[c]; cell == 0) {
                cell = 1;
                hash_ ^= keys.cell[c];
                // Points and cells share one list: cell 5 is stored as visitedSize + 5, and
                // undoKick tells them apart by that limit.
                flight.marks[flight.count++] = visitedSize + c;
            }
        }
        x = nx;
        y = ny;
    }
    hash_ ^= keys.ball[pointIndexOf(x, y)];
    return flight;
}

void SearchBoard::undoKick(const KickFlight& flight)
{
    const HashKeys& keys = hashKeys();
    hash_ ^= keys.ball[pointIndexOf(x, y)] ^ keys.ball[pointIndexOf(flight.fromX, flight.fromY)];
    for (std::int32_t i = 0; i < flight.count; ++i) {
        const std::int32_t mark = flight.marks[i];
        if (mark < visitedSize) {
            visited[mark] = 0;
            hash_ ^= keys.point[mark];
        } else {
            crossed[mark - visitedSize] = 0;
            hash_ ^= keys.cell[mark - visitedSize];
        }
    }
    x = flight.fromX;
    y = flight.fromY;
    score = flight.scoreBefore;
}

std::int32_t SearchBoard::goalReachedBy(std::int32_t row) const
{
    const std::int32_t p0 = pointIndexOf(x, y);
    // Checks all the points on the way, not just the last; the first one in a goal decides.
    for (std::int32_t offset : rowOffsets()[row].point)
        if (const std::int32_t side = goalSideOf(p0 + offset)) return side;
    return 0;
}

// Returns indices into candidates, not rows. Sums of 3, 8 and 3 give the order 1, 0, 2, as the
// stable sort keeps equal sums in candidate order.
std::vector<std::size_t> heaviestFirst(const Field& field, const std::vector<std::int32_t>& candidates)
{
    std::vector<std::int32_t> sumOf(turnPatternCount, 0);
    SearchBoard(field).forEachLegalRow([&](std::int32_t row, std::int32_t sum) { sumOf[row] = sum; });
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sumOf[candidates[a]] > sumOf[candidates[b]]; });
    return order;
}

// The result is relative to board.score, which the caller has to add. The bonus replaces the best
// sum: with the computer to move, 201 turns give 500 and none gives -500.
std::int32_t frontierValue(const SearchBoard& board, bool userMovesNext, std::int32_t& n)
{
    n = 0;
    std::int32_t best = userMovesNext ? plusInfinity : minusInfinity;
    board.forEachLegalRow([&](std::int32_t, std::int32_t sum) {
        ++n;
        best = userMovesNext ? std::min(best, sum) : std::max(best, sum);
    });
    const std::int32_t bonus = userMovesNext ? freedomBonus : -freedomBonus;
    if (n > wideOpenTurns) return -bonus;
    if (n == 0) return bonus;
    return best;
}

// Includes board.score, unlike frontierValue. With the user to move, score 100 and alpha 60, a
// turn of sum -45 bounds the value at 55 and cuts. After a cut the result is only a bound, and n
// may fall short of the full number of legal turns.
std::int64_t boundedFrontierValue(const SearchBoard& board, bool userMovesNext, std::int64_t alpha, std::int64_t beta,
                                  std::int32_t& n)
{
    // Once the mover has a turn, its value is at least as good for it as the better
    // of the best turn so far and a wide open field's bonus, whatever else it has;
    // once it has more than wideOpenTurns, the bonus is its value.
    n = 0;
    // Widened so that the sums below cannot overflow and compare directly with the 64-bit window.
    const std::int64_t score = board.score;
    std::int32_t best = userMovesNext ? plusInfinity : minusInfinity;
    bool cut = false;
    auto visit = [&](std::int32_t, std::int32_t sum) {
        ++n;
        if (userMovesNext) {
            best = std::min(best, sum);
            cut = score + std::max(best, -freedomBonus) <= alpha;
        } else {
            best = std::max(best, sum);
            cut = score + std::min(best, freedomBonus) >= beta;
        }
        return !cut && n <= wideOpenTurns;
    };
    board.forEachLegalRow(visit);
    const std::int32_t bonus = userMovesNext ? freedomBonus : -freedomBonus;
    if (cut) return score + (userMovesNext ? std::max(best, -freedomBonus) : std::min(best, freedomBonus));
    if (n > wideOpenTurns) return score - bonus;
    if (n == 0) return score + bonus;
    return score + best;
}
