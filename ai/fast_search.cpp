#include "ai/fast_search.h"

#include "game/field.h"
#include "game/turn_patterns.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <system_error>
#include <thread>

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

namespace {

struct CandidateValue {
    Value value = lowest;
    bool exact = false;   // false: the candidate is below the best, by how much unknown
    std::int32_t replies = 0;
};

// The root candidates, shared out among the workers one at a time. Each worker
// searches with alpha one below the best value found by any worker so far: that is
// never above one below the final best, so every candidate that reaches the final
// best gets its exact value, whoever searched it and in whichever order.
class RootWork {
public:
    RootWork(const Field& field, const std::vector<std::int32_t>& candidates)
        : field(field), candidates(candidates), values(candidates.size()), order(searchOrder(field, candidates))
    {
    }

    // One worker's share, at most limit candidates; returns the nodes it searched.
    std::uint64_t work(std::size_t limit = candidatesLimitless)
    {
        AlphaBeta search(field, field.searchDepth);
        for (std::size_t taken = 0; taken < limit; ++taken) {
            if (field.stopRequested) {
                stopped = true;
                break;
            }
            const std::size_t k = next++;
            if (k >= candidates.size()) break;
            const std::size_t i = order[k];
            const Value best = bestSoFar.load();
            const Value alpha = best == lowest ? lowest : best - 1;
            CandidateValue& c = values[i];
            c.value = search.searchCandidate(candidates[i], alpha, c.replies);
            c.exact = c.value > alpha;
            if (c.exact) raiseBest(c.value);
        }
        return search.nodes;
    }

    // The candidates that reach the best value, in candidate order.
    RootSearch result(std::uint64_t nodes) const
    {
        RootSearch result;
        result.stopped = stopped;
        result.nodes = nodes;
        if (stopped) return result;
        for (const CandidateValue& c : values)
            if (c.exact && c.value > result.best) result.best = static_cast<std::int32_t>(c.value);
        for (std::size_t i = 0; i < candidates.size() && result.alternatives.size() < maxAlternatives; ++i)
            if (values[i].exact && values[i].value == result.best)
                result.alternatives.push_back({candidates[i], values[i].replies});
        return result;
    }

    static constexpr std::size_t candidatesLimitless = std::numeric_limits<std::size_t>::max();

private:
    // The candidates with the heaviest points first, so that a high best, and with
    // it a narrow window, is found early.
    static std::vector<std::size_t> searchOrder(const Field& field, const std::vector<std::int32_t>& candidates)
    {
        std::vector<std::int32_t> sumOf(turnPatternCount, 0);
        Board(field).forEachLegalRow([&](std::int32_t row, std::int32_t sum) { sumOf[row] = sum; });
        std::vector<std::size_t> order(candidates.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return sumOf[candidates[a]] > sumOf[candidates[b]];
        });
        return order;
    }

    void raiseBest(Value v)
    {
        Value best = bestSoFar.load();
        while (v > best && !bestSoFar.compare_exchange_weak(best, v)) {
        }
    }

    const Field& field;
    const std::vector<std::int32_t>& candidates;
    std::vector<CandidateValue> values;
    std::vector<std::size_t> order;
    std::atomic<std::size_t> next{0};
    std::atomic<Value> bestSoFar{lowest};
    std::atomic<bool> stopped{false};
};

} // namespace

RootSearch fastSearchCandidates(Field& field, const std::vector<std::int32_t>& candidates)
{
    return fastSearchCandidatesOn(field, candidates, fastSearchThreads());
}

RootSearch fastSearchCandidatesOn(Field& field, const std::vector<std::int32_t>& candidates, std::size_t threads,
                                  const SearchThreadStarter& startThread)
{
    field.searchDepth = candidates.size() < fewCandidates ? 4 : 3;
    RootWork work(field, candidates);
    // The first candidate alone sets a best for everyone's window.
    std::uint64_t nodes = work.work(1);
    const std::size_t workers = std::min(threads, candidates.size());
    const std::size_t helpers = workers > 1 ? workers - 1 : 0;
    std::vector<std::uint64_t> helperNodes(helpers);
    std::vector<std::thread> helperThreads;
    try {
        for (std::size_t h = 0; h < helpers; ++h) {
            auto job = [&work, &helperNodes, h] { helperNodes[h] = work.work(); };
            helperThreads.push_back(startThread ? startThread(job) : std::thread(job));
        }
    } catch (const std::system_error&) {
        // The candidates are taken from a shared counter, so the threads that did
        // start (this one at least) search the ones a missing helper would have.
    }
    nodes += work.work();
    for (std::thread& t : helperThreads) t.join();
    for (std::uint64_t n : helperNodes) nodes += n;
    return work.result(nodes);
}

// Past four threads the starting of threads for every search and the weaker
// windows cost more than they bring.
constexpr unsigned maxSearchThreads = 4;

std::size_t fastSearchThreads()
{
    static const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, maxSearchThreads);
    return threads;
}
