// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/penalty_search.h"

#include "game/field.h"
#include "game/legal_turns.h"

#include <algorithm>
#include <limits>

namespace {

// Plans a chain of penalty kicks by depth-first search on the Field itself, making each kick,
// judging it and undoing it. A kick that hands the turn over ends its branch with the Field's
// score; otherwise the search calls itself from the landing point. All depths share one chain
// vector, and a depth that succeeds leaves its best continuation in it.
constexpr std::int32_t goalValue = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t noValue = std::numeric_limits<std::int32_t>::min();

bool keyUsed(const std::vector<KickRecord>& chain, std::int32_t key)
{
    return std::any_of(chain.begin(), chain.end(), [key](const KickRecord& r) { return r.key == key; });
}

struct KickMade {
    std::int32_t length;
    bool landedOnEnteredPoint;
};

// Makes the shortest legal kick in direction d, if there is one.
bool kickInDirection(Field& field, Direction d, KickMade& made)
{
    const std::int32_t first = inKickArea(field.x, field.y, bottomGoalY) ? 1 : 6;
    for (std::int32_t length = first; length <= 6; ++length) {
        const std::int32_t tx = field.x + length * dxOf(d), ty = field.y + length * dyOf(d);
        // A longer kick would land further out still, so the direction ends here: from x = 3 with
        // a dx of -1, length 3 gives tx = 0.
        if (tx < 1 || tx > fieldColumns - 2 || ty < 0 || ty > fieldRows - 1) return false;
        // Read before the kick, while visited still shows the position the kicker faces.
        const bool entered = field.visited[pointIndexOf(tx, ty)] != 0;
        if (field.penaltyKick(tx, ty) != kickRefused) {
            made = {length, entered};
            return true;
        }
    }
    return false;
}

} // namespace

bool searchPenaltyKicks(Field& field, std::int32_t& value, std::vector<KickRecord>& chain, const StopToken& stop)
{
    if (stop.requested()) return false;
    const std::size_t m = chain.size();
    if (m >= maxKickChain) return false;

    std::int32_t best = noValue;
    std::vector<KickRecord> bestChain;
    for (Direction d : kickOrder) {
        const std::int32_t key = kickKey(pointIndexOf(field.x, field.y), d);
        if (keyUsed(chain, key)) continue;
        KickMade made;
        if (!kickInDirection(field, d, made)) continue;
        chain.push_back({d, made.length, key});
        if (field.ballInBottomGoal()) {
            value = goalValue;
            field.undoPenaltyKick();
            return true;
        }

        std::int32_t v = field.score;
        // A fresh landing hands the turn over when the other side can move (or the
        // ball is in the top goal); otherwise the kicker kicks again.
        const bool turnPasses =
            !made.landedOnEnteredPoint && (field.ballInGoal() || !listLegalTurns(field).empty());
        // When the turn passes, v stays the Field's score; otherwise the deeper call sets it, and
        // its false drops this direction.
        const bool branchHasWorth = turnPasses || searchPenaltyKicks(field, v, chain, stop);
        if (branchHasWorth) {
            if (v == goalValue) {
                value = goalValue;
                field.undoPenaltyKick();
                return true;
            }
            // With score and length both equal, the direction tried earlier stays.
            if (v > best || (v == best && chain.size() < bestChain.size())) {
                best = v;
                bestChain = chain;
            }
        }
        field.undoPenaltyKick();
        // Drops this kick and whatever the deeper call added. The goal branches return before
        // this, which keeps their chain whole.
        chain.resize(m);
    }
    if (best == noValue) return false;
    chain = bestChain;
    value = best;
    return true;
}
