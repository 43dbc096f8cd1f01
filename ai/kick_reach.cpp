// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/kick_reach.h"

#include "ai/penalty_search.h"

#include <algorithm>
#include <array>

namespace {

// Chains that branch on many entered points are not followed past this many kicks.
constexpr std::int32_t kicksLooked = 256;

struct Chain {
    SearchBoard board;
    std::int32_t goalSide;
    std::array<std::int32_t, maxKickChain> keys{};
    std::size_t length = 0;
    std::int32_t looked = 0;

    bool blockedSideCanMove() const
    {
        bool any = false;
        board.forEachLegalRow([&any](std::int32_t, std::int32_t) {
            any = true;
            return false;
        });
        return any;
    }

    bool scores()
    {
        if (length == maxKickChain) return false;
        const std::int32_t x = board.ballX(), y = board.ballY();
        const bool shortKicks = inKickArea(x, y, goalSide > 0 ? bottomGoalY : topGoalY);
        for (Direction d : kickOrder) {
            const std::int32_t key = kickKey(pointIndexOf(x, y), d);
            const bool used = std::find(keys.begin(), keys.begin() + length, key) != keys.begin() + length;
            if (used || ++looked > kicksLooked) continue;
            // The shortest legal kick: into a goal mouth, or of exactly six points
            // onto the field off its lines.
            for (std::int32_t kick = shortKicks ? 1 : 6; kick <= 6; ++kick) {
                const std::int32_t tx = x + kick * dxOf(d), ty = y + kick * dyOf(d);
                if (tx < 1 || tx > fieldColumns - 2 || ty < topGoalY || ty > bottomGoalY) break;
                if (isGoalMouth(tx, ty)) {
                    if (goalSideOf(pointIndexOf(tx, ty)) == goalSide) return true;
                    break;
                }
                if (kick < 6 || ty == topGoalY || ty == bottomGoalY) continue;
                if (kicksOnAndScores(d, board.entered(pointIndexOf(tx, ty)), key)) return true;
            }
        }
        return false;
    }

    // A kick that lands on an entered point is taken again, and so is one that
    // lands on a fresh point from which the blocked side still cannot move.
    bool kicksOnAndScores(Direction d, bool landsOnEntered, std::int32_t key)
    {
        const SearchBoard::KickFlight flight = board.kick(d, 6);
        keys[length++] = key;
        const bool goal = (landsOnEntered || !blockedSideCanMove()) && scores();
        --length;
        board.undoKick(flight);
        return goal;
    }
};

} // namespace

bool kicksCanScore(const SearchBoard& board, std::int32_t goalSide)
{
    Chain chain{board, goalSide};
    return chain.scores();
}
