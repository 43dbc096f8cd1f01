#include "ai/fast_search.h"

#include "game/field.h"
#include "game/turn_patterns.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::int32_t cellColumns = fieldColumns - 1;
using Value = std::int64_t;   // windows reach one below the least int32
constexpr Value lowest = std::numeric_limits<Value>::min();
constexpr Value highest = std::numeric_limits<Value>::max();

// Each row of the turn table as offsets from the ball: the point index of each
// step's end, and the crossed-cell index of each diagonal step (or noCell).
constexpr std::int32_t noCell = std::numeric_limits<std::int32_t>::min();
struct RowOffsets {
    std::array<std::int32_t, 3> point;
    std::array<std::int32_t, 3> cell;
    std::int32_t endX, endY;
};

std::array<RowOffsets, turnPatternCount> buildOffsets()
{
    std::array<RowOffsets, turnPatternCount> offsets{};
    for (std::int32_t row = 0; row < turnPatternCount; ++row) {
        std::int32_t x = 0, y = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const Direction d = turnPatterns().rows[row][k];
            const std::int32_t nx = x + dxOf(d), ny = y + dyOf(d);
            offsets[row].point[k] = ny * fieldColumns + nx;
            offsets[row].cell[k] = isDiagonal(d) ? std::min(y, ny) * cellColumns + std::min(x, nx) : noCell;
            x = nx;
            y = ny;
        }
        offsets[row].endX = x;
        offsets[row].endY = y;
    }
    return offsets;
}

const std::array<RowOffsets, turnPatternCount>& rowOffsets()
{
    static const auto offsets = buildOffsets();
    return offsets;
}

struct RowAndSum {
    std::int32_t row;
    std::int32_t sum;   // weights of its three points
};

// The marks a search needs, and only those: entered points, crossed cells, the
// weights by point index, the ball and the score.
class Board {
public:
    explicit Board(const Field& field) : score(field.score), x(field.x), y(field.y)
    {
        std::copy(field.visited.begin(), field.visited.end(), visited.begin());
        std::copy(field.crossedCells.begin(), field.crossedCells.end(), crossed.begin());
        for (std::int32_t i = 0; i < weightsSize; ++i) weight[i + fieldColumns] = field.weights[i];
    }

    std::int32_t score;

    // Calls visit(row, sum) for every legal row, in table order, skipping whole
    // groups as the rules' listing does.
    template <typename Visit>
    void forEachLegalRow(Visit&& visit) const
    {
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
                        for (std::int32_t row = subStart; row < subEnd; ++row)
                            if (free(row, 2)) visit(row, w12 + weight[p0 + offsets[row].point[2]]);
                    }
                    subStart = subEnd;
                }
            }
            groupStart = table.groupEnd[g];
        }
    }

    void play(std::int32_t row)
    {
        const RowOffsets& o = rowOffsets()[row];
        const std::int32_t p0 = pointIndexOf(x, y), c0 = (y + 1) * cellColumns + x;
        for (std::size_t k = 0; k < 3; ++k) {
            visited[p0 + o.point[k]] = 1;
            if (o.cell[k] != noCell) crossed[c0 + o.cell[k]] = 1;
            score += weight[p0 + o.point[k]];
        }
        x += o.endX;
        y += o.endY;
    }

    void takeBack(std::int32_t row, std::int32_t scoreBefore)
    {
        const RowOffsets& o = rowOffsets()[row];
        x -= o.endX;
        y -= o.endY;
        const std::int32_t p0 = pointIndexOf(x, y), c0 = (y + 1) * cellColumns + x;
        for (std::size_t k = 0; k < 3; ++k) {
            visited[p0 + o.point[k]] = 0;
            if (o.cell[k] != noCell) crossed[c0 + o.cell[k]] = 0;
        }
        score = scoreBefore;
    }

private:
    std::int32_t x, y;
    std::array<std::uint8_t, visitedSize> visited{};
    std::array<std::uint8_t, crossedCellsSize> crossed{};
    std::array<std::int32_t, visitedSize> weight{};
};

class AlphaBeta {
public:
    AlphaBeta(const Field& field, std::int32_t depth) : board(field), depth(depth) {}

    // The value of the candidate, exact when it is above alpha; replies is the
    // number of legal turns the user's side then has.
    Value searchCandidate(std::int32_t row, Value alpha, std::int32_t& replies)
    {
        const std::int32_t scoreBefore = board.score;
        board.play(row);
        ++nodes;
        const Value v = nodeValue(1, alpha, highest, replies);
        board.takeBack(row, scoreBefore);
        return v;
    }

    std::uint64_t nodes = 0;

private:
    // The position after the row of this ply: odd plies end with the computer's
    // turn, so the user's side (minimising) moves next.
    Value nodeValue(std::int32_t ply, Value alpha, Value beta, std::int32_t& n)
    {
        const bool userMovesNext = ply % 2 == 1;
        const Value score = board.score;
        if (ply == depth - 1) return score + frontierValue(userMovesNext, n);

        std::array<RowAndSum, turnPatternCount> rows;
        n = 0;
        board.forEachLegalRow([&](std::int32_t row, std::int32_t sum) { rows[n++] = {row, sum}; });
        const Value bonus = userMovesNext ? freedomBonus : -freedomBonus;
        if (n > wideOpenTurns) return score - bonus;
        if (n == 0) return score + bonus;
        // The mover's best turns first: they cut the most.
        std::sort(rows.begin(), rows.begin() + n, [userMovesNext](const RowAndSum& a, const RowAndSum& b) {
            return userMovesNext ? a.sum < b.sum : a.sum > b.sum;
        });
        Value v = userMovesNext ? highest : lowest;
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t scoreBefore = board.score;
            board.play(rows[i].row);
            ++nodes;
            std::int32_t childReplies = 0;
            const Value child = userMovesNext ? nodeValue(ply + 1, alpha, std::min(beta, v), childReplies)
                                              : nodeValue(ply + 1, std::max(alpha, v), beta, childReplies);
            board.takeBack(rows[i].row, scoreBefore);
            if (userMovesNext ? child < v : child > v) v = child;
            if (userMovesNext ? v <= alpha : v >= beta) break;
        }
        return v;
    }

    // One ply before the limit the turns are worth their weights, so the node is
    // the mover's best weight sum, or the bonus of the wide-open or blocked cases.
    Value frontierValue(bool userMovesNext, std::int32_t& n)
    {
        n = 0;
        std::int32_t best = userMovesNext ? plusInfinity : minusInfinity;
        board.forEachLegalRow([&](std::int32_t, std::int32_t sum) {
            ++n;
            best = userMovesNext ? std::min(best, sum) : std::max(best, sum);
        });
        nodes += static_cast<std::uint64_t>(n);
        const Value bonus = userMovesNext ? freedomBonus : -freedomBonus;
        if (n > wideOpenTurns) return -bonus;
        if (n == 0) return bonus;
        return best;
    }

    Board board;
    std::int32_t depth;
};

} // namespace

RootSearch fastSearchCandidates(Field& field, const std::vector<std::int32_t>& candidates)
{
    field.searchDepth = candidates.size() < fewCandidates ? 4 : 3;
    AlphaBeta search(field, field.searchDepth);
    RootSearch result;
    for (std::int32_t candidate : candidates) {
        if (field.stopRequested) {
            result.stopped = true;
            break;
        }
        const Value alpha = result.best == minusInfinity ? lowest : Value{result.best} - 1;
        std::int32_t replies = 0;
        const Value v = search.searchCandidate(candidate, alpha, replies);
        if (v <= alpha) continue;   // below the best so far: not even a tie
        const std::int32_t exact = static_cast<std::int32_t>(v);
        if (exact > result.best) {
            result.best = exact;
            result.alternatives.assign(1, {candidate, replies});
        } else if (result.alternatives.size() < maxAlternatives) {
            result.alternatives.push_back({candidate, replies});
        }
    }
    result.nodes = search.nodes;
    return result;
}

std::size_t fastSearchThreads() { return 1; }
